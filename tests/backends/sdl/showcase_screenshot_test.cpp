// Every render and interface component the window draws, each checked where it stands: a
// tinted sprite, a band with two widths and round ends, a trail behind a moving body, a particle
// burst, a label shortened to its box, buttons in their three looks, a slider's handle at its
// value, a text field with typed text and a blinking caret, a placeholder, and partial fills.

#include <gtest/gtest.h>

#include <limits>

#include "backends/sdl/slider_geometry.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/trail_renderer.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"
#include "screenshot_fixture.hpp"

namespace {

using sdl_test::Rgb;
using sdl_test::Shot;
using sdl_test::Sim;

Shot Showcase(long frames) {
    Shot shot;
    shot.sceneFile = sdl_test::TestScene("showcase.json");
    shot.frames = frames;
    shot.script =
        "{\"frame\": 3, \"pointer\": \"down\", \"target\": \"Canvas/ButtonPressed\"}\n"
        "{\"frame\": 4, \"pointer\": \"down\", \"target\": \"Canvas/NameField\"}\n"
        "{\"frame\": 5, \"text\": \"Canvas/NameField\", \"value\": \"Zo\\u00eb\"}\n";
    return shot;
}

using sdl_test::Box;
using sdl_test::BoxOf;

Rgb Mean(const backends::sdl::RgbaPicture& p, const Box& b) {
    long r = 0;
    long g = 0;
    long bl = 0;
    long n = 0;
    for (int y = 0; y < static_cast<int>(b.size.y * 0.5f); ++y) {
        for (int x = 0; x < static_cast<int>(b.size.x * 0.8f); ++x) {
            const Rgb c = sdl_test::At(p, b.centre.x - b.size.x * 0.4f + x,
                                       b.centre.y - b.size.y * 0.25f + y);
            r += c.r;
            g += c.g;
            bl += c.b;
            ++n;
        }
    }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(bl / n)};
}

// Each test takes its own picture under its own name: CTest runs the tests of this file in
// parallel processes, which must not write one file.
class ShowcaseScreenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        name_ = std::string("showcase_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // At 1.0 s of game time the caret shows (it hides at 1.5 s).
        picture_ = sdl_test::TakeScreenshot(name_, Showcase(60));
    }
    const backends::sdl::RgbaPicture& Picture() const { return picture_; }

    std::string name_;
    backends::sdl::RgbaPicture picture_;
};

TEST_F(ShowcaseScreenshot, WorldRenderersDrawWhereTheirObjectsAre) {
    Sim sim(Showcase(60));
    sim.RunTo(60);
    const auto& p = Picture();
    // The water drop tinted pure red keeps its shape and loses its blue.
    const host::Vec2 tinted = sim.ScreenOf(sim.Find("Tinted").Position());
    const Rgb drop = sdl_test::At(p, tinted.x, tinted.y - 20.0f);
    EXPECT_GT(drop.r, 40);
    EXPECT_LT(drop.b, 20);
    EXPECT_LT(drop.g, 20);
    // The band: green along its path, wider at its start (0.6) than at its end (0.2), with a
    // round cap past its first point.
    const auto* band = sim.Find("Band").GetComponent<host::LineRenderer>();
    const auto green = [](Rgb c) { return c.g > 180 && c.r < 80 && c.b < 100; };
    const host::Vec2 start = sim.ScreenOf(band->positions[0]);
    const host::Vec2 end = sim.ScreenOf(band->positions[2]);
    const float unit = sim.ScreenOf({1.0f, 0.0f, 0.0f}).x - sim.ScreenOf({}).x;
    EXPECT_TRUE(green(sdl_test::At(p, start.x + 10.0f, start.y + unit * 0.25f)));
    EXPECT_FALSE(green(sdl_test::At(p, start.x + 10.0f, start.y + unit * 0.36f)));
    EXPECT_TRUE(green(sdl_test::At(p, start.x - unit * 0.25f, start.y))) << "round cap";
    const host::Vec2 nearEnd = end + (sim.ScreenOf(band->positions[1]) - end).Normalized() * 10.0f;
    const host::Vec2 across = host::Vec2{-(end - nearEnd).y, (end - nearEnd).x}.Normalized();
    EXPECT_TRUE(green(
        sdl_test::At(p, nearEnd.x + across.x * unit * 0.05f, nearEnd.y + across.y * unit * 0.05f)));
    EXPECT_FALSE(green(
        sdl_test::At(p, nearEnd.x + across.x * unit * 0.2f, nearEnd.y + across.y * unit * 0.2f)));
    // The trail: magenta behind the moving body, along the points it recorded.
    host::Object& comet = sim.Find("Comet");
    const auto& points = comet.GetComponent<host::TrailRenderer>()->Points();
    ASSERT_GT(points.size(), 10u);
    const host::Vec2 behind = sim.ScreenOf(points[points.size() * 2 / 3].position);
    const Rgb trail = sdl_test::At(p, behind.x, behind.y);
    EXPECT_GT(trail.r, 120);
    EXPECT_GT(trail.b, 100);
    EXPECT_LT(trail.g, 90);
    // The burst: yellow sparks around the emitter.
    const host::Vec2 burst = sim.ScreenOf(sim.Find("Burst").Position());
    EXPECT_GT(sdl_test::ShareIn(p, burst, {200.0f, 200.0f},
                                [](Rgb c) { return c.r > 180 && c.g > 180 && c.b < 120; }),
              0.03f);
}

TEST_F(ShowcaseScreenshot, LongLabelIsShortenedToItsBox) {
    Sim sim(Showcase(60));
    sim.RunTo(60);
    const Box label = BoxOf(sim, "Canvas/LongLabel");
    const auto gold = [](Rgb c) { return c.r > 200 && c.g > 160 && c.b < 120; };
    EXPECT_GT(sdl_test::ShareIn(Picture(), label.centre, label.size, gold), 0.05f);
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_EQ(
            sdl_test::ShareIn(Picture(),
                              label.centre + host::Vec2{side * (label.size.x * 0.5f + 40.0f), 0.0f},
                              {60.0f, label.size.y}, gold),
            0.0f)
            << "text runs out of its box on the " << (side < 0 ? "left" : "right");
    }
}

TEST_F(ShowcaseScreenshot, ButtonsShowNormalPressedAndSwitchedOff) {
    Sim sim(Showcase(60));
    sim.RunTo(60);
    const Rgb normal = Mean(Picture(), BoxOf(sim, "Canvas/ButtonNormal"));
    const Rgb pressed = Mean(Picture(), BoxOf(sim, "Canvas/ButtonPressed"));
    const Rgb off = Mean(Picture(), BoxOf(sim, "Canvas/ButtonOff"));
    const Rgb plain = Mean(Picture(), BoxOf(sim, "Canvas/PlainButton"));
    EXPECT_GT(normal.r, normal.b + 80) << "amber";
    EXPECT_GT(plain.r, plain.b + 80) << "a button without an image gets the amber look";
    EXPECT_LT(pressed.r + pressed.g, normal.r + normal.g - 40) << "pressed is darker";
    EXPECT_GT(pressed.r, pressed.b + 60) << "pressed is still amber";
    EXPECT_LT(std::abs(off.r - off.b), 25) << "switched off is grey";
}

TEST_F(ShowcaseScreenshot, SliderHandleStandsAtItsValue) {
    Sim sim(Showcase(60));
    sim.RunTo(60);
    const Box box = BoxOf(sim, "Canvas/Slider");
    const auto* slider = sim.Find("Canvas/Slider").GetComponent<host::Slider>();
    ASSERT_FLOAT_EQ(slider->Value(), 7.0f);
    const float handle =
        backends::sdl::SliderHandleX(box.centre, box.size, slider->NormalizedValue());
    const auto amber = [](Rgb c) { return c.r > 200 && c.g > 130 && c.b < 110; };
    const auto dark = [](Rgb c) { return c.r + c.g + c.b < 200; };
    const auto knob = [](Rgb c) { return c.r > 200 && c.g > 150 && c.r > c.b + 60; };
    EXPECT_TRUE(knob(sdl_test::At(Picture(), handle, box.centre.y))) << "the gold knob";
    EXPECT_FALSE(knob(sdl_test::At(Picture(), handle + 60.0f, box.centre.y + 16.0f)));
    const float left = box.centre.x - box.size.x * 0.5f;
    EXPECT_TRUE(amber(sdl_test::At(Picture(), (left + handle) * 0.5f, box.centre.y)))
        << "filled up to the handle";
    EXPECT_TRUE(dark(
        sdl_test::At(Picture(), (handle + box.centre.x + box.size.x * 0.5f) * 0.5f, box.centre.y)))
        << "an empty groove past it";
}

TEST_F(ShowcaseScreenshot, TextFieldShowsTypedTextCaretAndPlaceholder) {
    Sim sim(Showcase(60));
    sim.RunTo(60);
    const Box field = BoxOf(sim, "Canvas/NameField");
    const auto ink = [](Rgb c) { return c.r < 90 && c.g < 80 && c.b < 110; };
    // Typed text at the left of the field, dark on light.
    const Box leftPart{field.centre - host::Vec2{field.size.x * 0.35f, 0.0f},
                       {field.size.x * 0.25f, field.size.y * 0.6f}};
    EXPECT_GT(sdl_test::ShareIn(Picture(), leftPart.centre, leftPart.size, ink), 0.05f);
    EXPECT_LT(sdl_test::ShareIn(Picture(), field.centre + host::Vec2{field.size.x * 0.3f, 0.0f},
                                {field.size.x * 0.3f, field.size.y * 0.6f}, ink),
              0.01f);
    // The caret: the only change between this picture and one half a second later, inside the
    // field, is a thin upright bar right of the text.
    const backends::sdl::RgbaPicture hidden =
        sdl_test::TakeScreenshot(name_ + "_later", Showcase(90));
    int minX = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int changed = 0;
    for (int y = -30; y <= 30; ++y) {
        for (int x = static_cast<int>(-field.size.x * 0.5f); x < field.size.x * 0.5f; ++x) {
            const Rgb a = sdl_test::At(Picture(), field.centre.x + x, field.centre.y + y);
            const Rgb b = sdl_test::At(hidden, field.centre.x + x, field.centre.y + y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90) {
                ++changed;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    }
    EXPECT_GT(changed, 40) << "no caret";
    EXPECT_LE(maxX - minX, 8) << "the change is wider than a caret";
    EXPECT_LT(minX, static_cast<int>(-field.size.x * 0.25f)) << "the caret follows the short text";
    // The empty field shows its placeholder greyed: mid-tone strokes, no dark ink.
    const Box empty = BoxOf(sim, "Canvas/EmptyField");
    const Box emptyLeft{empty.centre - host::Vec2{empty.size.x * 0.3f, 0.0f},
                        {empty.size.x * 0.3f, empty.size.y * 0.6f}};
    EXPECT_GT(
        sdl_test::ShareIn(Picture(), emptyLeft.centre, emptyLeft.size,
                          [](Rgb c) { return c.r > 110 && c.r < 190 && c.b > 110 && c.b < 200; }),
        0.03f);
    EXPECT_LT(sdl_test::ShareIn(Picture(), emptyLeft.centre, emptyLeft.size, ink), 0.005f);
}

TEST_F(ShowcaseScreenshot, ImagesFillTheirShareOnly) {
    Sim sim(Showcase(60));
    sim.RunTo(60);
    // Radial 0.75, clockwise from the top: the upper-left quarter stays empty.
    const Box radial = BoxOf(sim, "Canvas/Radial");
    const auto orb = [](Rgb c) { return c.b > 150 && c.b > c.r + 60; };
    const float q = radial.size.x * 0.1f;
    EXPECT_TRUE(orb(sdl_test::At(Picture(), radial.centre.x + q, radial.centre.y - q)));
    EXPECT_TRUE(orb(sdl_test::At(Picture(), radial.centre.x - q, radial.centre.y - q)));
    EXPECT_TRUE(orb(sdl_test::At(Picture(), radial.centre.x + q, radial.centre.y + q)));
    EXPECT_FALSE(orb(sdl_test::At(Picture(), radial.centre.x - q, radial.centre.y + q)));
    // Horizontal 0.5: the left half in the image's colour, the right half not.
    const Box bar = BoxOf(sim, "Canvas/Horizontal");
    const auto cyan = [](Rgb c) { return sdl_test::Near(c, 51, 204, 255, 30); };
    EXPECT_TRUE(cyan(sdl_test::At(Picture(), bar.centre.x - bar.size.x * 0.25f, bar.centre.y)));
    EXPECT_FALSE(cyan(sdl_test::At(Picture(), bar.centre.x + bar.size.x * 0.25f, bar.centre.y)));
}

}  // namespace
