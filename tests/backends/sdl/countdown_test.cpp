// The 3-2-1 before play goes on, as the window draws it over the arena: on a screen two players
// share from its short ends, once on each half, turned toward that half's end (the left player
// reads the left one, the right player the right one); on a phone one player holds (online),
// once upright. The picture of the 3 is test-out/countdown_arena.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_assets.hpp"
#include "backends/sdl/png_file.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/window.hpp"
#include "offscreen_window.hpp"
#include "screenshot_fixture.hpp"

namespace {

// The pixels of the number's own fill colour in columns [x0, x1) and rows [y0, y1) of `p` (top row
// 0), cropped to where they lie: row by row, top row first.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<bool> on;
    bool At(int x, int y) const { return on[static_cast<std::size_t>(y * width + x)]; }
};

Ink InkIn(const backends::sdl::RgbaPicture& p, int x0, int x1, int y0 = 0,
          int y1 = sdl_test::kHeight) {
    const auto isInk = [&](int x, int y) {
        const std::uint8_t* px = p.At(x, y);
        return std::abs(px[0] - 255) + std::abs(px[1] - 219) + std::abs(px[2] - 115) < 30;
    };
    int left = x1;
    int right = x0 - 1;
    int top = y1;
    int bottom = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (isInk(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    Ink ink;
    if (right < left) {
        return ink;
    }
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            ink.on.push_back(isInk(x, y));
        }
    }
    return ink;
}

// `ink` turned a quarter clockwise on the screen (`clockwise`) or anticlockwise.
Ink Turned(const Ink& ink, bool clockwise) {
    Ink out;
    out.width = ink.height;
    out.height = ink.width;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Clockwise, the source's bottom-left corner comes to the top left.
            out.on.push_back(clockwise ? ink.At(y, ink.height - 1 - x)
                                       : ink.At(ink.width - 1 - y, x));
        }
    }
    return out;
}

// Shared ink over all ink of two crops laid over each other from their top left (0 to 1).
float Overlap(const Ink& a, const Ink& b) {
    int both = 0;
    int either = 0;
    for (int y = 0; y < std::max(a.height, b.height); ++y) {
        for (int x = 0; x < std::max(a.width, b.width); ++x) {
            const bool inA = x < a.width && y < a.height && a.At(x, y);
            const bool inB = x < b.width && y < b.height && b.At(x, y);
            both += inA && inB ? 1 : 0;
            either += inA || inB ? 1 : 0;
        }
    }
    return either == 0 ? 0.0f : static_cast<float>(both) / static_cast<float>(either);
}

// The arena as a match starts, drawn in memory with the countdown over it.
struct Drawn {
    backends::sdl::Window window;
    backends::sdl::SceneRenderer renderer;
    sdl_test::Sim sim{sdl_test::Shot{.scene = 1}};

    static backends::sdl::WindowOptions Options() {
        backends::sdl::WindowOptions o;
        o.width = sdl_test::kWidth;
        o.height = sdl_test::kHeight;
        o.vsync = false;
        o.inMemory = true;
        return o;
    }
    Drawn() : window(Options()), renderer(window, app::GameCatalogue()) { sim.RunTo(1); }

    backends::sdl::RgbaPicture Picture(backends::sdl::Countdown countdown) {
        renderer.Draw(sim.Engine(), 0.0, {}, {}, countdown);
        return window.ReadPixels();
    }
    // How often the last picture's texts hold `line` as a whole line.
    int Shown(const std::string& line) const {
        int count = 0;
        std::istringstream lines(renderer.ShownText());
        for (std::string l; std::getline(lines, l);) {
            count += l == line ? 1 : 0;
        }
        return count;
    }
};

// The dim band across the middle, where the number stands (rows from the top).
constexpr int kBandTop = 390;
constexpr int kBandBottom = 690;

TEST(Countdown, EachEndReadsTheNumberTurnedTowardItAndAHeldPhoneReadsItUpright) {
    sdl_test::UseOffscreenWindow();
    Drawn drawn;
    const int half = sdl_test::kWidth / 2;
    for (const int number : {3, 2, 1}) {
        SCOPED_TRACE(number);
        const std::string text = std::to_string(number);
        const Ink upright = InkIn(drawn.Picture({.number = number, .bothEnds = false}), 0,
                                  sdl_test::kWidth, kBandTop, kBandBottom);
        EXPECT_EQ(drawn.Shown(text), 1) << drawn.renderer.ShownText();
        ASSERT_GT(upright.height, 100) << "one number, drawn large";
        ASSERT_GT(upright.height, upright.width) << "upright, a digit is taller than wide";

        const backends::sdl::RgbaPicture both = drawn.Picture({.number = number});
        if (number == 3) {
            backends::sdl::WritePng(sdl_test::OutPath("countdown_arena", ".png"), both);
        }
        EXPECT_EQ(drawn.Shown(text), 2) << drawn.renderer.ShownText();
        const Ink left = InkIn(both, 0, half, kBandTop, kBandBottom);
        const Ink right = InkIn(both, half, sdl_test::kWidth, kBandTop, kBandBottom);
        ASSERT_GT(left.width, 100) << "the left half shows it";
        ASSERT_GT(right.width, 100) << "the right half shows it";
        // The left player looks across the screen from its left end: their "up" is the
        // screen's right, so their number is the upright one turned clockwise.
        EXPECT_GT(Overlap(left, Turned(upright, true)), 0.9f);
        EXPECT_GT(Overlap(right, Turned(upright, false)), 0.9f);
        EXPECT_LT(Overlap(left, Turned(upright, false)), 0.8f) << "not toward the other end";
        EXPECT_LT(Overlap(right, Turned(upright, true)), 0.8f) << "not toward the other end";
    }
    drawn.Picture({});
    EXPECT_EQ(drawn.Shown("3"), 0) << "no countdown, no number";
}

}  // namespace
