/*
 * Forwards looping plays, stops and volume changes to the device it holds, and drops any play that
 * does not loop.
 */
#include "app/catch_up_audio.hpp"

namespace app {

void CatchUpAudio::Play(int sourceId, std::string_view clip, float volume, bool loop) {
    if (loop) {
        device_.Play(sourceId, clip, volume, loop);
    }
}

void CatchUpAudio::Stop(int sourceId) {
    device_.Stop(sourceId);
}

void CatchUpAudio::SetVolume(int sourceId, float volume) {
    device_.SetVolume(sourceId, volume);
}

}  // namespace app
