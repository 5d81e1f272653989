// The arena's mix: what decides a match is heard above what merely happens. Loudness is the RMS
// of the synthesized clip, over its whole length and over its loudest fifth of a second (a
// long quiet tail must not hide a short loud start, nor the other way round).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/catalogue.hpp"

namespace {

struct Loudness {
    double whole = 0.0;    // RMS over the clip, 0–1 of full scale
    double loudest = 0.0;  // RMS over its loudest 0.2 s
};

Loudness Measure(const host::SoundClip& clip) {
    const std::size_t window = std::min<std::size_t>(clip.samples.size(), clip.sampleRate / 5);
    double sum = 0.0;
    double windowSum = 0.0;
    double best = 0.0;
    const auto square = [&](std::size_t i) {
        const double x = clip.samples[i] / 32768.0;
        return x * x;
    };
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        sum += square(i);
        windowSum += square(i);
        if (i >= window) {
            windowSum -= square(i - window);
        }
        best = std::max(best, windowSum);
    }
    return {std::sqrt(sum / static_cast<double>(clip.samples.size())),
            std::sqrt(best / static_cast<double>(window))};
}

struct Tier {
    std::string what;
    std::vector<std::string> clips;
};

// Loudest first.
const std::vector<Tier> kMix{
    {"damage", {"Explosion", "Electric_Explosion"}},
    {"craft", {"Sparkles"}},
    {"launch", {"Spring", "Electric_Launch"}},
    {"grab", {"Stretch"}},
};

TEST(SoundMix, DamageIsLouderThanCraftThanLaunchThanGrab) {
    const assets::Catalogue catalogue;
    for (std::size_t t = 0; t + 1 < kMix.size(); ++t) {
        for (const std::string& louder : kMix[t].clips) {
            const Loudness a = Measure(catalogue.Synthesize(louder));
            for (const std::string& quieter : kMix[t + 1].clips) {
                const Loudness b = Measure(catalogue.Synthesize(quieter));
                EXPECT_GT(a.whole, b.whole * 1.1)
                    << kMix[t].what << " " << louder << " (" << a.whole << ") vs "
                    << kMix[t + 1].what << " " << quieter << " (" << b.whole << ")";
                EXPECT_GT(a.loudest, b.loudest * 1.1)
                    << kMix[t].what << " " << louder << " (" << a.loudest << ") vs "
                    << kMix[t + 1].what << " " << quieter << " (" << b.loudest << ")";
            }
        }
    }
}

TEST(SoundMix, DamageIsTheLoudestEffectOfTheArena) {
    const assets::Catalogue catalogue;
    double quietestDamage = 1.0;
    for (const std::string& damage : kMix.front().clips) {
        quietestDamage = std::min(quietestDamage, Measure(catalogue.Synthesize(damage)).whole);
    }
    for (const std::string& name : catalogue.SoundNames()) {
        const bool damage = std::ranges::find(kMix.front().clips, name) != kMix.front().clips.end();
        // Music and fanfares play when no element flies; they are not part of the fight's mix.
        if (damage || name.find("Music") != std::string::npos || name.rfind("Fanfare", 0) == 0) {
            continue;
        }
        EXPECT_LT(Measure(catalogue.Synthesize(name)).whole, quietestDamage) << name;
    }
}

TEST(SoundMix, TheSpawnPopIsSoft) {
    const assets::Catalogue catalogue;
    // A pop every few seconds must not compete with the launches it sits between.
    EXPECT_LT(Measure(catalogue.Synthesize("Spawn")).whole,
              Measure(catalogue.Synthesize("Spring")).whole);
}

}  // namespace
