#pragma once
// Where audio sources send their sound: a backend plays it, the headless one only counts it.

#include <string_view>

namespace host {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Starts `clip` on the voice group of audio source `sourceId` at `volume` (0–1);
    /// one-shots overlap, a looping clip replaces the source's previous loop.
    virtual void Play(int sourceId, std::string_view clip, float volume, bool loop) = 0;
    /// Stops everything audio source `sourceId` plays.
    virtual void Stop(int sourceId) = 0;
    /// Sets the volume (0–1) of everything audio source `sourceId` plays, now and later.
    virtual void SetVolume(int sourceId, float volume) = 0;
};

/// A device that plays nothing.
class SilentAudioDevice final : public AudioDevice {
  public:
    void Play(int, std::string_view, float, bool) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
};

}  // namespace host
