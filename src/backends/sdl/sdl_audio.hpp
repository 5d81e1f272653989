#pragma once
// Sound through SDL2_mixer: every clip of the catalogue is synthesized when the device opens,
// one-shots of a source overlap on free mixer channels, a source's loop replaces its previous
// loop, and a source's volume applies to all it plays.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "assets/catalogue.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "host/media/audio_device.hpp"

namespace backends::sdl {

class SdlAudio final : public host::AudioDevice {
  public:
    /// Opens the audio output and makes every clip; when no output can be opened the device
    /// stays silent and `Error` says why.
    explicit SdlAudio(const assets::Catalogue& catalogue);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(int sourceId, std::string_view clip, float volume, bool loop) override;
    void Stop(int sourceId) override;
    void SetVolume(int sourceId, float volume) override;

    /// True when sound reaches an output.
    bool IsOpen() const { return open_; }
    /// Why there is no sound (empty when there is).
    const std::string& Error() const { return error_; }
    /// Number of mixer channels playing now (held ones included).
    int PlayingChannels() const;
    /// Holds every channel where it is (true) or lets them go on (false): the game's pause.
    void SetHeld(bool held);
    /// Number of mixer channels playing and not held.
    int SoundingChannels() const;

  private:
    int FreeChannel();

    bool open_ = false;
    std::string error_;
    std::map<std::string, ChunkHandle, std::less<>> chunks_;
    std::vector<int> owner_;     // source id per mixer channel (0: none)
    std::vector<bool> looping_;  // the channel plays its source's loop
};

}  // namespace backends::sdl
