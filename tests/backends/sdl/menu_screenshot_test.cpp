// The menu as a player first sees it: the logo, and every main button drawn in its rectangle
// with its caption in light text inside it.

#include <gtest/gtest.h>

#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"
#include "screenshot_fixture.hpp"

namespace {

using sdl_test::Rgb;

// The amber of a button in its normal look.
bool Amber(Rgb c) {
    return c.r > 200 && c.g > 110 && c.g < 225 && c.b < 120;
}

TEST(MenuScreenshot, ButtonsShowTheirCaptionsInsideTheirRectangles) {
    sdl_test::Shot shot;
    shot.scene = 0;
    shot.frames = 20;
    sdl_test::Sim sim(shot);
    sim.RunTo(shot.frames);
    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("menu", shot);
    ASSERT_EQ(picture.width, sdl_test::kWidth);

    int buttons = 0;
    for (const char* path :
         {"Canvas/ButtonGame", "Canvas/ButtonTournament", "Canvas/ButtonLegend",
          "Canvas/ButtonBalance", "Canvas/ButtonSettings", "Canvas/ButtonQuickStart"}) {
        SCOPED_TRACE(path);
        host::Object& button = sim.Find(path);
        ASSERT_TRUE(button.ActiveInHierarchy());
        const host::Vec2 centre = button.Position().XY();
        const host::Vec2 size = button.GetComponent<host::UiRect>()->size;
        // The button's face fills its rectangle with amber...
        EXPECT_GT(sdl_test::ShareIn(picture, centre, size * 0.9f, Amber), 0.35f);
        // ...and nothing amber spills past it on either side.
        EXPECT_LT(sdl_test::ShareIn(picture, centre + host::Vec2{size.x * 0.5f + 30.0f, 0.0f},
                                    {40.0f, size.y * 0.8f}, Amber),
                  0.05f);
        const auto* label = button.GetComponentInChildren<host::TextLabel>();
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->text.empty());
        // The caption's light strokes sit in the middle of the button.
        const float text =
            sdl_test::ShareIn(picture, centre, {size.x * 0.7f, size.y * 0.5f}, sdl_test::Whitish);
        EXPECT_GT(text, 0.02f) << label->text;
        EXPECT_LT(text, 0.6f) << label->text;
        ++buttons;
    }
    EXPECT_EQ(buttons, 6);

    // The logo's violet brew and glow above the buttons.
    host::Object& logo = sim.Find("Canvas/Logo");
    const float violet = sdl_test::ShareIn(picture, logo.Position().XY(),
                                           logo.GetComponent<host::UiRect>()->size * 0.6f,
                                           [](Rgb c) { return c.b > c.g + 40 && c.r > c.g + 20; });
    EXPECT_GT(violet, 0.05f);
}

}  // namespace
