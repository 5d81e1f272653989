// A whole short match: one player launches the two death elements into the other's goal, the
// health of 2 is reached, the banner and the fanfare announce the winner, the winner-video
// scene follows four seconds later with that player's clip, and the menu after the clip.

#include <gtest/gtest.h>

#include "outcome/manager_score.hpp"
#include "support/arena_overlay.hpp"
#include "support/arena_run.hpp"
#include "support/scenario.hpp"

namespace {

struct Side {
    const char* what;
    float fingerX;  // where the finger pulls each death element to, toward its own side
    float fingerDy;
    const char* banner;
    const char* clip;
    bool playerOneHit;  // whose goal the deaths reach
};

// The deaths lie at (3, ±1.5). Pulled 1.5 units away from GoalP2, or 3 units away from the
// farther GoalP1, they fly into that goal.
const Side kSides[] = {
    {"player 1 scores on GoalP2", 1.555f, 0.401f, "Game Over! Player 1 wins!", "Player1Wins",
     false},
    {"player 2 scores on GoalP1", 5.974f, 0.391f, "Game Over! Player 2 wins!", "Player2Wins", true},
};

std::string Touch(long frame, int finger, const char* phase, float x, float y) {
    return "{\"frame\": " + std::to_string(frame) +
           ", \"touch\": {\"finger\": " + std::to_string(finger) + ", \"phase\": \"" + phase +
           "\", \"world\": [" + std::to_string(x) + ", " + std::to_string(y) + "]}}\n";
}

std::string Script(const Side& side) {
    std::string s;
    const float ys[] = {1.5f, -1.5f};
    for (int i = 0; i < 2; ++i) {
        const long start = 10 + 90L * i;
        const float y = ys[i];
        const float fingerY = y + (y > 0.0f ? side.fingerDy : -side.fingerDy);
        s += Touch(start, i, "began", 3.0f, y);
        s += Touch(start + 6, i, "moved", side.fingerX, fingerY);
        s += Touch(start + 20, i, "ended", side.fingerX, fingerY);
    }
    return s;
}

int FindFanfare(const test_support::ScenarioResult& r) {
    for (int i = 0; i < static_cast<int>(r.trace.size()); ++i) {
        const std::string& line = r.trace[static_cast<std::size_t>(i)];
        if (line.find(" sound Fanfare") != std::string::npos) {
            return i;
        }
    }
    return -1;
}

TEST(MatchScenario, DeathsReachTheGoalUntilTheHealthThenBannerFanfareVideoRematchScreenAndMenu) {
    for (const Side& side : kSides) {
        test_support::Scenario s;
        s.sceneFile = arena_test::MatchArena();
        s.script = Script(side);
        s.untilScene = 0;
        s.frames = 2000;
        const test_support::ScenarioResult r = test_support::RunScenario(s);
        // Without a choice on the rematch screen the menu never comes: the run says so.
        ASSERT_NE(r.errors.find("scene 0 was not loaded"), std::string::npos) << side.what << "\n"
                                                                              << r.errors;
        EXPECT_EQ(r.Count(" log Death"), 2) << side.what;
        EXPECT_EQ(r.Count(" sound Explosion"), 2) << side.what;
        EXPECT_EQ(r.Count(" sound Fanfare"), 1) << side.what;

        const int fanfare = FindFanfare(r);
        const int lastDeath = r.Find(" log Death", r.Find(" log Death") + 1);
        ASSERT_GE(fanfare, 0) << side.what;
        ASSERT_GE(lastDeath, 0) << side.what;
        EXPECT_EQ(r.FrameOf(fanfare), r.FrameOf(lastDeath)) << side.what;

        const int scene2 = r.Find(" scene 2");
        ASSERT_GE(scene2, 0) << side.what;
        EXPECT_EQ(r.FrameOf(scene2) - r.FrameOf(fanfare), 240) << side.what;
        const int video = r.Find(" video ", scene2);
        ASSERT_GE(video, 0) << side.what;
        EXPECT_EQ(r.trace[static_cast<std::size_t>(video)].substr(
                      r.trace[static_cast<std::size_t>(video)].find(" video ") + 7),
                  side.clip)
            << side.what;
        EXPECT_EQ(r.Count(" video "), 1) << side.what;
        // After a single match the clip ends on the rematch screen, which waits for a choice.
        EXPECT_EQ(r.Count(" scene 0"), 0) << side.what;

        // The winner clips are 4 s long; "Menu" on the screen after them loads the menu.
        test_support::Scenario back = s;
        const long choice = r.FrameOf(video) + 245;
        back.script += "{\"frame\": " + std::to_string(choice) +
                       ", \"click\": \"Canvas/AfterMatch/ButtonMenu\"}\n";
        const test_support::ScenarioResult m = test_support::RunScenario(back);
        ASSERT_EQ(m.exitCode, 0) << side.what << "\n" << m.errors;
        const int scene0 = m.Find(" scene 0");
        ASSERT_GE(scene0, 0) << side.what;
        EXPECT_EQ(m.FrameOf(scene0), choice) << side.what;
        EXPECT_EQ(m.Count(" scene 0"), 1) << side.what;
    }
}

TEST(MatchScenario, TheBannerNamesTheWinner) {
    for (const Side& side : kSides) {
        arena_test::ArenaRun run(arena_test::MatchArena());
        run.UseScript(Script(side));
        while (run.CountContaining(" sound Fanfare") == 0 && run.engine.Frame() < 600) {
            run.StepScript();
        }
        const cauldron::ManagerScore& score = *cauldron::ManagerScore::Instance;
        EXPECT_TRUE(score.GameFinished()) << side.what;
        EXPECT_TRUE(score.banner->ActiveSelf()) << side.what;
        EXPECT_EQ(score.tmp->text, side.banner) << side.what;
        EXPECT_EQ(side.playerOneHit ? score.DamageP1() : score.DamageP2(), 2) << side.what;
        EXPECT_EQ(side.playerOneHit ? score.DamageP2() : score.DamageP1(), 0) << side.what;
        // The loser's heart is empty at the loss, the winner's full.
        EXPECT_EQ((side.playerOneHit ? score.uiImageP1 : score.uiImageP2)->sprite.name, "health_10")
            << side.what;
        EXPECT_EQ((side.playerOneHit ? score.uiImageP2 : score.uiImageP1)->sprite.name, "health_0")
            << side.what;
    }
}

}  // namespace
