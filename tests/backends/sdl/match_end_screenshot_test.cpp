// The end of a match: the banner with its text over the arena, once for each end of the
// screen, the loser's empty heart, and then the winner's clip.

#include <gtest/gtest.h>

#include "app/game_assets.hpp"
#include "assets/catalogue.hpp"
#include "host/media/video_player.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"
#include "match_plan.hpp"
#include "screenshot_fixture.hpp"
#include "shared/container_balance.hpp"

namespace {

using sdl_test::Rgb;

// From the menu: health 1 on the balance screen, then the single match's start, which hands
// the balance to the match and plays the intro first.
sdl_test::MatchPlan SingleMatchWithHealthOne() {
    sdl_test::MatchPlan plan;
    plan.shot.scene = 0;
    plan.shot.script = sdl_test::kSingleMatchHealthOne;
    return plan;
}

TEST(MatchEndScreenshot, BannerAnnouncesTheWinnerThenTheClipPlays) {
    sdl_test::MatchPlan plan = SingleMatchWithHealthOne();
    ASSERT_TRUE(sdl_test::PlanMatchEnd(plan, 600)) << "no planned launch ended the match";

    // The banner, half a second after it went up.
    sdl_test::Shot bannerShot = plan.shot;
    bannerShot.frames = plan.bannerShown + 30;
    std::string text;
    host::Vec2 centre;
    host::Vec2 size;
    host::Vec2 textCentre;
    host::Vec2 textSize;
    host::Vec2 hearts[2];
    host::Vec2 heartSize;
    std::string heartSprites[2];
    {
        sdl_test::Sim sim(bannerShot);
        sim.RunTo(bannerShot.frames);
        EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 1);
        for (int i = 0; i < 2; ++i) {
            host::Object& heart = sim.Find(i == 0 ? "Canvas/HealthP1" : "Canvas/HealthP2");
            hearts[i] = heart.Position().XY();
            heartSize = heart.GetComponent<host::UiRect>()->size;
            heartSprites[i] = heart.GetComponent<host::Image>()->sprite.name;
        }
        host::Object& banner = sim.Find("Canvas/Banner");
        centre = banner.Position().XY();
        size = banner.GetComponent<host::UiRect>()->size;
        host::Object& label = sim.Find("Canvas/Banner/BannerText");
        text = label.GetComponent<host::TextLabel>()->text;
        textCentre = label.Position().XY();
        textSize = label.GetComponent<host::UiRect>()->size;
    }
    EXPECT_TRUE(text == "Game Over! Player 1 wins!" || text == "Game Over! Player 2 wins!") << text;
    const backends::sdl::RgbaPicture banner = sdl_test::TakeScreenshot("match_banner", bannerShot);
    // The banner's violet plate fills its rectangle, its gold rim runs along the edge.
    EXPECT_GT(sdl_test::ShareIn(banner, centre, {size.x * 0.9f, size.y * 0.25f},
                                [](Rgb c) { return c.b > c.g + 20 && c.r > c.g; }),
              0.3f);
    EXPECT_GT(sdl_test::ShareIn(banner, centre + host::Vec2{0.0f, size.y * 0.5f - 7.0f},
                                {size.x * 0.8f, 3.0f},
                                [](Rgb c) { return c.r > 150 && c.g > 100 && c.b < c.g - 30; }),
              0.5f);
    // The text's pale strokes inside the label's rectangle, and none past the banner's ends.
    const auto pale = [](Rgb c) { return c.r > 200 && c.g > 190 && c.b > 150; };
    const float inText = sdl_test::ShareIn(banner, textCentre, textSize * 0.8f, pale);
    EXPECT_GT(inText, 0.04f);
    EXPECT_LT(inText, 0.6f);
    // Written twice, once in each half, so that the players at both ends can read it.
    for (const float side : {-0.25f, 0.25f}) {
        EXPECT_GT(sdl_test::ShareIn(banner, textCentre + host::Vec2{textSize.x * side, 0.0f},
                                    {textSize.x * 0.4f, textSize.y * 0.8f}, pale),
                  0.04f)
            << (side < 0.0f ? "the left player's half" : "the right player's half");
    }
    EXPECT_LT(sdl_test::ShareIn(banner, centre + host::Vec2{size.x * 0.5f + 40.0f, 0.0f},
                                {40.0f, size.y * 0.6f}, pale),
              0.02f);

    // The loser's heart is empty at the loss, the winner's full: red fills the lower part of
    // the one and none of the other.
    const int loser = text.find("Player 1 wins") != std::string::npos ? 1 : 0;
    EXPECT_EQ(heartSprites[loser], "health_10");
    EXPECT_EQ(heartSprites[1 - loser], "health_0");
    const auto red = [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 110; };
    const host::Vec2 lower{0.0f, -heartSize.y * 0.1f};
    const host::Vec2 patch = heartSize * 0.25f;
    EXPECT_LT(sdl_test::ShareIn(banner, hearts[loser] + lower, patch, red), 0.05f);
    EXPECT_GT(sdl_test::ShareIn(banner, hearts[1 - loser] + lower, patch, red), 0.6f);

    // The winner clip, a second and a half in.
    ASSERT_GT(plan.winnerScene, 0) << "the winner scene did not follow the banner";
    sdl_test::Shot clipShot = plan.shot;
    clipShot.frames = plan.winnerScene + 90;
    std::string clipName;
    float clipTime = 0.0f;
    {
        sdl_test::Sim sim(clipShot);
        sim.RunTo(clipShot.frames);
        for (host::Object* o : sim.Engine().Objects()) {
            if (auto* v = o->GetComponent<host::VideoPlayer>(); v != nullptr && v->IsPlaying()) {
                clipName = v->clip.name;
                clipTime = v->Time();
            }
        }
    }
    EXPECT_EQ(clipName, text.find("Player 1") != std::string::npos ? "Player1Wins" : "Player2Wins");
    const host::VideoClipInfo* clip = app::GameCatalogue().Video(clipName);
    ASSERT_NE(clip, nullptr);
    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("winner_clip", clipShot);
    const Rgb accent{static_cast<int>(clip->accent.r * 255), static_cast<int>(clip->accent.g * 255),
                     static_cast<int>(clip->accent.b * 255)};
    const auto isAccent = [&](Rgb c) {
        return sdl_test::Near(c, accent.r, accent.g, accent.b, 40);
    };
    // The title in the accent colour across the lower third...
    EXPECT_GT(sdl_test::ShareIn(picture, {960.0f, 1080.0f * 0.23f}, {1200.0f, 110.0f}, isAccent),
              0.04f);
    // ...the winner's cauldron in the middle, its brew in the player's colour...
    EXPECT_GT(
        sdl_test::ShareIn(picture, {960.0f, 640.0f}, {300.0f, 300.0f},
                          [](Rgb c) { return std::abs(c.r - c.g) < 20 && c.r < 140 && c.r > 30; }),
        0.15f)
        << "no iron-grey cauldron in the middle";
    // ...and the progress bar filled to the time played.
    const float filled = 1920.0f * clipTime / clip->lengthSeconds;
    EXPECT_TRUE(isAccent(sdl_test::At(picture, filled * 0.5f, 3.0f)));
    EXPECT_FALSE(isAccent(sdl_test::At(picture, filled + (1920.0f - filled) * 0.5f, 3.0f)));
}

}  // namespace
