// What the players see of the match around the play itself, in the window's pictures: the
// first match's hints and their end at the first launch, the hits-left number changing beside
// the hit side's heart with a burst at its cauldron, the players' names under the cauldrons in
// a tournament, the winner named on a tournament's clip, and the rematch screen after a single
// match.

#include <gtest/gtest.h>

#include <string>

#include "app/game_assets.hpp"
#include "arena_plan.hpp"
#include "host/media/video_player.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"
#include "match_plan.hpp"
#include "outcome/manager_score.hpp"
#include "screenshot_fixture.hpp"

namespace {

using sdl_test::Rgb;
using sdl_test::Shot;
using sdl_test::Sim;

using sdl_test::Box;
using sdl_test::BoxOf;

// Mean difference (0–255) between two pictures over a box.
float Difference(const backends::sdl::RgbaPicture& a, const backends::sdl::RgbaPicture& b,
                 const Box& box) {
    // Samples every second pixel in both directions and averages the three channel differences:
    // (10, 20, 30) against (40, 20, 0) adds (30 + 0 + 30) / 3 = 20. A box with no size yields 0
    // instead of a division by zero.
    float sum = 0.0f;
    int n = 0;
    for (int y = 0; y < static_cast<int>(box.size.y); y += 2) {
        for (int x = 0; x < static_cast<int>(box.size.x); x += 2) {
            const float px = box.centre.x - box.size.x * 0.5f + static_cast<float>(x);
            const float py = box.centre.y - box.size.y * 0.5f + static_cast<float>(y);
            const Rgb p = sdl_test::At(a, px, py);
            const Rgb q = sdl_test::At(b, px, py);
            sum += static_cast<float>(std::abs(p.r - q.r) + std::abs(p.g - q.g) +
                                      std::abs(p.b - q.b)) /
                   3.0f;
            ++n;
        }
    }
    return n == 0 ? 0.0f : sum / static_cast<float>(n);
}

// The bounds fall from red to blue, so cream such as (210, 195, 155) counts as well as pure white.
bool Pale(Rgb c) {
    return c.r > 200 && c.g > 190 && c.b > 150;
}

// The first picture comes from a run without input; the launch is prepared in `lines` and used
// only by the second run. The text boxes are measured once, while the hints are up, and used again
// on the later picture to show that the same places are empty.
TEST(PresentationScreenshot, TheHintsTeachAtTheStartAndGoAtTheFirstLaunch) {
    Shot shot;
    shot.scene = 1;
    shot.frames = 40;
    Box text1;
    Box text2;
    Box hand1;
    std::string lines;
    {
        Sim sim(shot);
        // Frame 30 is also the frame given to Slingshot below, so the chosen element is where the
        // drag will pick it up.
        sim.RunTo(30);
        text1 = BoxOf(sim, "Canvas/HintP1/Text");
        text2 = BoxOf(sim, "Canvas/HintP2/Text");
        hand1 = BoxOf(sim, "Canvas/HintP1/Hand");
        // Launch the element nearest the middle upward, away from both hints.
        host::Object* middle = nullptr;
        // Squared distances from the world's origin order the elements just as real distances
        // would. The null test lets the first element in.
        for (host::Object* o : sim.Engine().Objects()) {
            if (o->tag == "Element" &&
                (middle == nullptr ||
                 o->Position().XY().SqrMagnitude() < middle->Position().XY().SqrMagnitude())) {
                middle = o;
            }
        }
        ASSERT_NE(middle, nullptr);
        lines = sdl_test::Slingshot(sim, 30, 0, middle->Position(), {0.0f, 4.5f, 0.0f}, 1.5f);
    }
    const backends::sdl::RgbaPicture start = sdl_test::TakeScreenshot("hint_start", shot);
    // The words, turned toward each player, and the white hand.
    EXPECT_GT(sdl_test::ShareIn(start, text1.centre, text1.size * 0.9f, Pale), 0.08f);
    EXPECT_GT(sdl_test::ShareIn(start, text2.centre, text2.size * 0.9f, Pale), 0.08f);
    // The hand's place is read again at frame 40, the frame of the picture, because `hand1` was
    // measured at frame 30. Only its size is reused.
    const host::Vec2 handNow = [&] {
        Sim sim(shot);
        sim.RunTo(shot.frames);
        return sim.Find("Canvas/HintP1/Hand").Position().XY();
    }();
    EXPECT_GT(sdl_test::ShareIn(start, handNow, hand1.size * 0.5f,
                                [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }),
              0.2f)
        << "the hand";

    Shot launched = shot;
    launched.script = lines;
    launched.frames = 30 + 8 + 45;  // let go, then most of a second
    {
        Sim sim(launched);
        sim.RunTo(launched.frames);
        EXPECT_FALSE(sim.Find("Canvas/HintP1").ActiveInHierarchy());
        EXPECT_FALSE(sim.Find("Canvas/HintP2").ActiveInHierarchy());
    }
    const backends::sdl::RgbaPicture after = sdl_test::TakeScreenshot("hint_gone", launched);
    EXPECT_LT(sdl_test::ShareIn(after, text1.centre, text1.size * 0.9f, Pale), 0.01f);
    EXPECT_LT(sdl_test::ShareIn(after, text2.centre, text2.size * 0.9f, Pale), 0.01f);
}

// Plans a hit by simulation, then replays the same script to three lengths: just before the hit,
// during the burst, and once things have settled. As the input is the same, differences between
// the pictures come from the match moving on.
TEST(PresentationScreenshot, AHitChangesTheNumberBesideThatSidesHeart) {
    sdl_test::MatchPlan plan;
    plan.shot.scene = 1;
    // The score manager may not exist yet in the frames this is asked about, hence the null test.
    // Damage to either side counts, because the planner tries both goals.
    const auto hit = [](Sim&) {
        const auto* score = cauldron::ManagerScore::Instance.Get();
        return score != nullptr && score->DamageP1() + score->DamageP2() > 0;
    };
    const long hitAt = sdl_test::PlanDeathLaunch(plan, 600, hit);
    ASSERT_GT(hitAt, 0) << "no planned launch hit a cauldron";

    Shot before = plan.shot;
    // `hitAt` is the first frame after which damage shows, so one frame earlier still has both
    // numbers untouched.
    before.frames = hitAt - 1;
    Shot burst = plan.shot;
    burst.frames = hitAt + 4;
    Shot settled = plan.shot;
    settled.frames = hitAt + 60;
    std::string side;
    Box badgeHit;
    Box badgeOther;
    Box cauldron;
    std::string numberHit;
    std::string numberOther;
    {
        Sim sim(settled);
        sim.RunTo(settled.frames);
        const auto& score = *cauldron::ManagerScore::Instance;
        // Which cauldron was hit depends on the launch the planner settled on, so the side is read
        // from the score and the object paths are built from it.
        side = score.DamageP1() > 0 ? "P1" : "P2";
        const std::string other = side == "P1" ? "P2" : "P1";
        badgeHit = BoxOf(sim, "Canvas/Health" + side + "/HitsLeft");
        badgeOther = BoxOf(sim, "Canvas/Health" + other + "/HitsLeft");
        numberHit = sim.Find("Canvas/Health" + side + "/HitsLeft/Number")
                        .GetComponent<host::TextLabel>()
                        ->text;
        numberOther = sim.Find("Canvas/Health" + other + "/HitsLeft/Number")
                          .GetComponent<host::TextLabel>()
                          ->text;
        // The goal stands in the world, not on the canvas, so its position has to go through
        // ScreenOf before it can be used as a place in the picture.
        const host::Vec2 goal = sim.ScreenOf(sim.Find("Goal" + side).Position());
        cauldron = {goal, {320.0f, 380.0f}};
    }
    EXPECT_EQ(numberHit, "4") << "health 5, one hit";
    EXPECT_EQ(numberOther, "5");
    const backends::sdl::RgbaPicture a = sdl_test::TakeScreenshot("hit_before", before);
    const backends::sdl::RgbaPicture b = sdl_test::TakeScreenshot("hit_burst", burst);
    const backends::sdl::RgbaPicture c = sdl_test::TakeScreenshot("hit_after", settled);
    // The digit on the hit side's badge changed; the other badge is as it was.
    EXPECT_GT(Difference(a, c, badgeHit), 8.0f);
    // Both bounds are mean channel steps out of 255. The untouched badge may differ by a little
    // under 2, while the changed digit has to move its box by more than 8.
    EXPECT_LT(Difference(a, c, badgeOther), 2.0f);
    // Bright sparks fill the cauldron's surroundings right after the hit and are gone later.
    const auto spark = [](Rgb p) { return p.r > 220 && p.g > 120 && p.b < 140; };
    // The settled picture serves as the baseline: anything in the box that is spark-coloured
    // without a burst counts in both shares, so the burst must add more than 3 percent of the box
    // to pass.
    const float during = sdl_test::ShareIn(b, cauldron.centre, cauldron.size, spark);
    const float later = sdl_test::ShareIn(c, cauldron.centre, cauldron.size, spark);
    EXPECT_GT(during, later + 0.03f) << during << " vs " << later;
}

// Ann and Bob, the first two names entered, play the first match. Either may win, depending on the
// planned launch, so the test accepts both titles and picks the clip to match.
TEST(PresentationScreenshot, ATournamentsWinnerClipNamesTheWinner) {
    sdl_test::MatchPlan plan;
    plan.shot.scene = 0;
    plan.shot.script = sdl_test::TournamentStart({"Ann", "Bob", "Cid", "Dee"});
    ASSERT_TRUE(sdl_test::PlanMatchEnd(plan, 600));
    ASSERT_GT(plan.winnerScene, 0);
    Shot shot = plan.shot;
    // 90 frames are a second and a half at 60 frames a second, well inside the four-second clip.
    shot.frames = plan.winnerScene + 90;
    std::string title;
    {
        Sim sim(shot);
        sim.RunTo(shot.frames);
        // Read from the player itself, so that a wrong name is told apart from a title that is
        // right but not drawn.
        title = sim.Find("Video").GetComponent<host::VideoPlayer>()->title;
    }
    EXPECT_TRUE(title == "Ann wins!" || title == "Bob wins!") << title;
    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("tournament_winner", shot);
    // The title line is drawn (in the clip's accent colour) across the lower third.
    const host::VideoClipInfo* clip =
        app::GameCatalogue().Video(title == "Ann wins!" ? "Player1Wins" : "Player2Wins");
    ASSERT_NE(clip, nullptr);
    const auto accent = [&](Rgb c) {
        // The accent's channels run from 0 to 1 and are scaled to the picture's 0 to 255, so 0.5
        // becomes 127. The last argument is the tolerance for each channel.
        return sdl_test::Near(c, static_cast<int>(clip->accent.r * 255),
                              static_cast<int>(clip->accent.g * 255),
                              static_cast<int>(clip->accent.b * 255), 40);
    };
    // Heights count from the bottom of the picture: 1080 * 0.23 is about 248, so the 110-pixel
    // band runs from about 193 to 303, within the lowest 360.
    EXPECT_GT(sdl_test::ShareIn(picture, {960.0f, 1080.0f * 0.23f}, {1200.0f, 110.0f}, accent),
              0.04f);
}

// Uses one tournament script twice: cut short in the intro, and then run on to the arena, where
// the names are checked both as label text and as coloured pixels.
TEST(PresentationScreenshot, NamesStandUnderTheCauldronsInATournamentMatch) {
    Shot shot;
    shot.scene = 0;
    shot.script = sdl_test::TournamentStart({"Ann", "Bob", "Cid", "Dee"});
    // Half-way through the intro, which names the pairing.
    Shot intro = shot;
    // Frame 99 comes 85 frames after the script's last click, the one on frame 14 that starts the
    // match.
    intro.frames = 9 + 90;
    {
        Sim sim(intro);
        sim.RunTo(intro.frames);
        const host::Object& video = sim.Find("IntroVideo");
        EXPECT_TRUE(video.ActiveInHierarchy());
    }
    // The picture is taken for the record only; the intro's check is the active video object
    // above.
    sdl_test::TakeScreenshot("tournament_intro", intro);

    // The arena's first frame is searched for rather than fixed, so the test does not depend on
    // how long the intro runs.
    const long arena =
        sdl_test::FirstFrameWhere(shot, 600, [](Sim& s) { return s.Engine().ActiveScene() == 1; });
    ASSERT_GT(arena, 0);
    shot.frames = arena + 1;  // the arena's first frame on screen
    Box name1;
    Box name2;
    {
        Sim sim(shot);
        sim.RunTo(shot.frames);
        // The order of entry decides the sides: the first name belongs to player 1, the second to
        // player 2.
        EXPECT_EQ(sim.Find("Canvas/NameP1").GetComponent<host::TextLabel>()->text, "Ann");
        EXPECT_EQ(sim.Find("Canvas/NameP2").GetComponent<host::TextLabel>()->text, "Bob");
        name1 = BoxOf(sim, "Canvas/NameP1");
        name2 = BoxOf(sim, "Canvas/NameP2");
    }
    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("tournament_names", shot);
    // Each name in its side's colour: blue for player 1, red for player 2.
    const auto blue = [](Rgb c) { return c.b > 200 && c.r < 170 && c.g > 150; };
    const auto red = [](Rgb c) { return c.r > 220 && c.g < 180 && c.b < 160; };
    EXPECT_GT(sdl_test::ShareIn(picture, name1.centre, name1.size, blue), 0.04f);
    EXPECT_GT(sdl_test::ShareIn(picture, name2.centre, name2.size, red), 0.04f);
    // No pixel can pass both colour tests, since blue needs red below 170 and red needs it above
    // 220. This line therefore catches a first name drawn in the other side's colour.
    EXPECT_LT(sdl_test::ShareIn(picture, name1.centre, name1.size, red), 0.01f);
}

// Plays a single match to its end with no input after the winning launch, so the rematch screen
// has to come up by itself when the clip is over.
TEST(PresentationScreenshot, ASingleMatchEndsOnTheRematchScreen) {
    sdl_test::MatchPlan plan;
    plan.shot.scene = 0;
    plan.shot.script = sdl_test::kSingleMatchHealthOne;
    ASSERT_TRUE(sdl_test::PlanMatchEnd(plan, 600));
    ASSERT_GT(plan.winnerScene, 0);
    Shot shot = plan.shot;
    // That is 260 frames after the winner scene begins: 240 for the clip and 20 for the screen to
    // appear.
    shot.frames = plan.winnerScene + 4 * 60 + 20;  // the four-second clip, then the screen
    Box rematch;
    Box menu;
    Box title;
    {
        Sim sim(shot);
        sim.RunTo(shot.frames);
        // Stops the test here if the screen is not up, as the boxes and pixel shares below would
        // mean nothing without it.
        ASSERT_TRUE(sim.Find("Canvas/AfterMatch").ActiveInHierarchy());
        rematch = BoxOf(sim, "Canvas/AfterMatch/ButtonRematch");
        menu = BoxOf(sim, "Canvas/AfterMatch/ButtonMenu");
        title = BoxOf(sim, "Canvas/AfterMatch/Title");
    }
    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("rematch_screen", shot);
    // Two orange buttons with their white words, under the gold title.
    const auto orange = [](Rgb c) { return c.r > 200 && c.g > 100 && c.g < 215 && c.b < 90; };
    for (const Box& b : {rematch, menu}) {
        // The face is measured over 80 percent of the button, words included, so orange need only
        // fill 40 percent. The words are then looked for in a smaller box around the centre.
        EXPECT_GT(sdl_test::ShareIn(picture, b.centre, b.size * 0.8f, orange), 0.4f);
        EXPECT_GT(sdl_test::ShareIn(picture, b.centre, {b.size.x * 0.5f, b.size.y * 0.4f},
                                    sdl_test::Whitish),
                  0.05f);
    }
    EXPECT_GT(sdl_test::ShareIn(picture, title.centre, title.size * 0.6f,
                                [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 150; }),
              0.05f);
}

}  // namespace
