#pragma once
// A synthesized sound as the audio backend receives it: mono 16-bit PCM.

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct SoundClip {
    std::string name;                   ///< the clip's name, as scenes name it
    int sampleRate = 44100;             ///< samples per second
    std::vector<std::int16_t> samples;  ///< mono, signed 16-bit

    /// Length in seconds.
    float Seconds() const {
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }
};

}  // namespace host
