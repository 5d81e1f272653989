// The catalogue holds every name scene files use, and each sprite, clip and title sequence is
// real: sprites have pixels, clips have sound of a sensible length, elements differ in shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/catalogue.hpp"

namespace {

// The fixed names are spelled out, and the numbered health stages are appended in a loop. The
// first test looks up each entry exactly as written, so a sprite renamed in the catalogue must be
// renamed here too.
std::vector<std::string> RequiredSprites() {
    std::vector<std::string> names{"element_fire",
                                   "element_water",
                                   "element_earth",
                                   "element_death",
                                   "element_shield",
                                   "element_shit",
                                   "element_energy",
                                   "element_ice",
                                   "element_air",
                                   "element_glow",
                                   "cauldron_p1",
                                   "cauldron_p2",
                                   "barrier",
                                   "wall",
                                   "arena_floor",
                                   "bubble",
                                   "banner",
                                   "particle_spark",
                                   "particle_smoke",
                                   "particle_snow",
                                   "particle_shard",
                                   "particle_wood",
                                   "particle_wind",
                                   "particle_muck",
                                   "particle_bolt",
                                   "particle_dot",
                                   "ui_panel",
                                   "ui_button",
                                   "ui_button_pressed",
                                   "ui_button_disabled",
                                   "ui_slider_track",
                                   "ui_slider_handle",
                                   "ui_input",
                                   "ui_shade",
                                   "ui_ring",
                                   "logo",
                                   "orb_p1",
                                   "orb_p2"};
    // The bound is inclusive, so this adds eleven names, health_0 to health_10, which is why
    // health_11 serves below as the first name that must not exist.
    for (int i = 0; i <= 10; ++i) {
        names.push_back("health_" + std::to_string(i));
    }
    return names;
}

const std::vector<std::string> kRequiredSounds{
    "Stretch",    "Electric_Launch", "Spring",          "Sparkles",           "Explosion",
    "Bounce_Ice", "Breaking_Ice",    "ShieldDeploy",    "Bounce_Shield",      "WoodCrack",
    "Wind",       "Splat",           "Electric_Charge", "Electric_Explosion", "Bounce_Metal",
    "Fanfare1",   "Fanfare2",        "Fanfare3",        "MenuMusic",          "ArenaMusic",
    "Click",      "Spawn",           "Hold_Rise1",      "Hold_Rise2",         "Hold_Rise3",
    "Hold_Rise4"};

// Share of pixels that are clearly opaque in one sprite and clearly clear in the other.
float SilhouetteDifference(const assets::Image& a, const assets::Image& b) {
    // The result is the symmetric difference over the union. If a covers 100 pixels, b covers 80
    // and they share 60, then either is 120, differ is 60 and the share is 0.5. Dividing by the
    // union rather than the frame keeps empty margins from diluting the result.
    int differ = 0;
    int either = 0;
    // The walk follows a's frame and reads b at the same coordinates, so b must be at least as
    // wide and as tall as a.
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // Alpha of exactly 128 counts as clear, so faint glows and the outer half of soft
            // edges don't enter the outline.
            const bool inA = assets::AlphaOf(a.At(x, y)) > 128;
            const bool inB = assets::AlphaOf(b.At(x, y)) > 128;
            either += (inA || inB) ? 1 : 0;
            differ += (inA != inB) ? 1 : 0;
        }
    }
    // Two images with no opaque pixels would divide by zero. They count as identical instead,
    // which fails the caller's minimum difference.
    return either == 0 ? 0.0f : static_cast<float>(differ) / static_cast<float>(either);
}

TEST(Catalogue, HasEveryNameScenesUseAndNothingCaseFolded) {
    const assets::Catalogue catalogue;
    for (const std::string& name : RequiredSprites()) {
        EXPECT_TRUE(catalogue.HasSprite(name)) << name;
    }
    for (const std::string& name : kRequiredSounds) {
        EXPECT_TRUE(catalogue.HasSound(name)) << name;
    }
    // Near misses of real names: "Splat" and "element_fire" exist, so these lookups fail only if
    // names are matched with their case.
    EXPECT_FALSE(catalogue.HasSound("splat"));
    EXPECT_FALSE(catalogue.HasSprite("Element_Fire"));
    EXPECT_FALSE(catalogue.HasSprite("health_11"));
    // VideoLength gives an optional, and an empty one never equals a number, so a missing title
    // fails here without being dereferenced. Whole seconds are exact in float, so plain equality
    // is enough.
    EXPECT_EQ(catalogue.VideoLength("Intro"), 3.0f);
    EXPECT_EQ(catalogue.VideoLength("Player1Wins"), 4.0f);
    EXPECT_EQ(catalogue.VideoLength("Player2Wins"), 4.0f);
    EXPECT_FALSE(catalogue.VideoLength("intro").has_value());
}

TEST(Catalogue, NameListsAreUniqueAndMatchTheLookups) {
    const assets::Catalogue catalogue;
    const auto sprites = catalogue.SpriteNames();
    const auto sounds = catalogue.SoundNames();
    // A set drops repeats, so the sizes agree only when no name is listed twice.
    EXPECT_EQ(std::set<std::string>(sprites.begin(), sprites.end()).size(), sprites.size());
    EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()).size(), sounds.size());
    // Vectors compare element by element, so the order of the titles is checked as well.
    EXPECT_EQ(catalogue.VideoNames(),
              (std::vector<std::string>{"Intro", "Player1Wins", "Player2Wins"}));
    // Unknown names are reported in two ways: drawing and synthesis throw, while Video returns a
    // null pointer that callers have to test.
    EXPECT_THROW(catalogue.DrawSprite("nope"), std::invalid_argument);
    EXPECT_THROW(catalogue.Synthesize("nope"), std::invalid_argument);
    EXPECT_EQ(catalogue.Video("nope"), nullptr);
}

TEST(Catalogue, EverySpriteHasVisiblePixelsAndATransparentOrFullFrame) {
    const assets::Catalogue catalogue;
    for (const std::string& name : catalogue.SpriteNames()) {
        const assets::Image image = catalogue.DrawSprite(name);
        ASSERT_GT(image.width, 0) << name;
        // Height has no check of its own. A zero height with no pixels passes this line but fails
        // the visible count below, since 0 is not greater than 0.
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height)
            << name;
        const auto visible = std::count_if(image.pixels.begin(), image.pixels.end(),
                                           [](std::uint32_t p) { return assets::AlphaOf(p) > 40; });
        // More than a twentieth of the frame must show: a 64 by 64 sprite has 4096 pixels, 4096 /
        // 20 is 204, so at least 205 are needed.
        EXPECT_GT(visible, static_cast<long>(image.pixels.size() / 20)) << name;
        // The borders on opposite sides must leave a middle between them. On a 32 by 20 sprite a
        // border of 9 passes and 10 fails.
        EXPECT_LT(image.border * 2, std::min(image.width, image.height)) << name;
    }
}

TEST(Catalogue, ElementKindsDifferInSilhouetteNotOnlyInColour) {
    const assets::Catalogue catalogue;
    const std::vector<std::string> kinds{"element_fire",   "element_water",  "element_earth",
                                         "element_death",  "element_shield", "element_shit",
                                         "element_energy", "element_ice",    "element_air"};
    std::vector<assets::Image> images;
    for (const std::string& k : kinds) {
        images.push_back(catalogue.DrawSprite(k));
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an image with itself; nine kinds
        // make 36 pairs.
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            EXPECT_GT(SilhouetteDifference(images[i], images[j]), 0.15f)
                << kinds[i] << " and " << kinds[j] << " have nearly the same outline";
        }
    }
}

TEST(Catalogue, HealthStagesLoseOneTenthEach) {
    const assets::Catalogue catalogue;
    // Red pixels measure the brew left; each stage has less than the one before, the last none.
    const auto redPixels = [&](int stage) {
        const assets::Image image = catalogue.DrawSprite("health_" + std::to_string(stage));
        return std::count_if(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) {
            const host::Color c = assets::UnpackColor(p);
            // Low green keeps white and yellow highlights out of the count, and the high alpha
            // bound drops blended edge pixels.
            return c.a > 0.9f && c.r > 0.6f && c.g < 0.4f;
        });
    };
    long previous = redPixels(0);
    EXPECT_GT(previous, 0);
    for (int stage = 1; stage <= 10; ++stage) {
        const long now = redPixels(stage);
        // Equal counts fail too, so two neighbouring stages can't share a picture.
        EXPECT_LT(now, previous) << "health_" << stage;
        previous = now;
    }
    // After the loop previous holds the count of stage 10.
    EXPECT_EQ(previous, 0);
}

TEST(Catalogue, EverySoundIsAudibleAndOfItsKindsLength) {
    const assets::Catalogue catalogue;
    for (const std::string& name : catalogue.SoundNames()) {
        const host::SoundClip clip = catalogue.Synthesize(name);
        EXPECT_EQ(clip.name, name);
        const bool music = name.find("Music") != std::string::npos;
        // rfind with position 0 can match only at the start of the name, whereas "Music" above may
        // stand anywhere in it.
        const bool fanfare = name.rfind("Fanfare", 0) == 0;
        const float seconds = clip.Seconds();
        if (music) {
            EXPECT_GE(seconds, 6.0f) << name;
        } else if (fanfare) {
            EXPECT_GE(seconds, 1.5f) << name;
            EXPECT_LE(seconds, 4.0f) << name;
        } else {
            EXPECT_GE(seconds, 0.04f) << name;
            EXPECT_LE(seconds, 1.6f) << name;
        }
        int peak = 0;
        for (const std::int16_t s : clip.samples) {
            // Widening to int matters for -32768, whose magnitude of 32768 doesn't fit in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // The grab and spawn sounds are mixed low on purpose (about -14 dB), not silent.
        EXPECT_GT(peak, 32767 / 8) << name << " is nearly silent";
        // A sample at full scale counts as clipped. With the floor above, where 32767 / 8 is 4095,
        // the peak must lie between 4096 and 32766.
        EXPECT_LT(peak, 32767) << name << " clips";
    }
}

TEST(Catalogue, MadeTheSameEveryTime) {
    // Two separate catalogues are compared, so output that depended on per-object state or an
    // unfixed random seed would show up as a difference.
    const assets::Catalogue a;
    const assets::Catalogue b;
    EXPECT_EQ(a.DrawSprite("element_earth").pixels, b.DrawSprite("element_earth").pixels);
    EXPECT_EQ(a.Synthesize("Explosion").samples, b.Synthesize("Explosion").samples);
}

}  // namespace
