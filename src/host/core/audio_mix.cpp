#include "host/core/audio_mix.hpp"

#include <algorithm>

namespace host {

void AudioMix::SetLevel(AudioBus bus, float level) {
    // A level that is not a number is heard as silence rather than passed to the device.
    const float kept = level == level ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
    (bus == AudioBus::Music ? music_ : effects_) = kept;
}

}  // namespace host
