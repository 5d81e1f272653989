#pragma once
// The sound of an online match while it catches up (a rejoin replays the whole match from its
// seed in moments): the sound effects of frames long past are left out, a burst of every
// launch and craft at once being noise, while loops (the music) start, change and stop as the
// match has them, so the match sounds right when it is back in time.

#include <string_view>

#include "host/core/audio_device.hpp"

namespace app {

/// An online match catching up plays quietly while it is more than this many frames behind.
inline constexpr long kQuietBehindFrames = 30;

class CatchUpAudio final : public host::AudioDevice {
  public:
    /// Passes loops, stops and volumes on to `device`, which must outlive this.
    explicit CatchUpAudio(host::AudioDevice& device) : device_(device) {}

    /// Loops go on to the device; a one-shot is dropped.
    void Play(int sourceId, std::string_view clip, float volume, bool loop) override;
    /// Goes on to the device.
    void Stop(int sourceId) override;
    /// Goes on to the device.
    void SetVolume(int sourceId, float volume) override;

  private:
    host::AudioDevice& device_;
};

}  // namespace app
