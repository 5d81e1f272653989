// The longest names the tournament's set-up takes, of the widest letters, as the desktop window
// draws them: under the cauldrons, in the match-end banner, in the winner clip's title and on
// the bracket after the match, every line whole (none cut with "…"). The browser test plays
// the same on the phone page.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/command_line.hpp"
#include "app/window_run.hpp"
#include "match_plan.hpp"
#include "offscreen_window.hpp"
#include "screenshot_fixture.hpp"

namespace {

// Both players of the first match have a 12-letter name (the set-up's limit) of wide letters,
// so the banner and the clip name a long winner whichever side wins.
const std::string kLongA(12, 'W');
const std::string kLongB(12, 'M');

bool ShowsLine(const std::string& shown, const std::string& line) {
    std::istringstream lines(shown);
    for (std::string l; std::getline(lines, l);) {
        if (l == line) {
            return true;
        }
    }
    return false;
}

TEST(LongNamesWindow, TheWindowDrawsTheLongestNamesWholeFromTheArenaToTheBracket) {
    sdl_test::MatchPlan plan;
    plan.shot.scene = 0;
    plan.shot.script = sdl_test::TournamentStart({kLongA, kLongB, "Cid", "Dee"});
    ASSERT_TRUE(sdl_test::PlanMatchEnd(plan, 600)) << "no planned launch ended the match";
    ASSERT_GT(plan.winnerScene, 0);
    const long menuAgain = sdl_test::MenuAgain(plan);
    ASSERT_GT(menuAgain, 0) << "the menu did not return after the winner clip";
    const std::string script = sdl_test::OutPath("long_names", ".jsonl");
    std::ofstream(script) << plan.shot.script;

    sdl_test::UseOffscreenWindow();
    app::CommandLine cl;
    cl.scene = 0;
    cl.seed = plan.shot.seed;
    cl.input = script;
    cl.noSave = true;
    std::ostringstream out;
    std::ostringstream err;
    app::WindowRun run(cl, out, err);
    // Display frames until the game stands at `frame` and that frame is drawn.
    const auto playTo = [&](long frame) {
        for (int i = 0; i < 20000 && run.GameFrame() < frame; ++i) {
            ASSERT_TRUE(run.Frame()) << err.str();
        }
        ASSERT_GE(run.GameFrame(), frame);
    };
    playTo(plan.arenaLoaded + 2);
    EXPECT_TRUE(ShowsLine(run.ShownText(), kLongA)) << run.ShownText();
    EXPECT_TRUE(ShowsLine(run.ShownText(), kLongB)) << run.ShownText();
    EXPECT_EQ(run.CutTextLines(), 0) << "the names under the cauldrons";

    // Which of the two won is in the banner; the clip follows it.
    playTo(plan.bannerShown + 2);
    const std::string winner =
        ShowsLine(run.ShownText(), "Game Over! " + kLongA + " wins!") ? kLongA : kLongB;
    EXPECT_TRUE(ShowsLine(run.ShownText(), "Game Over! " + winner + " wins!")) << run.ShownText();
    EXPECT_EQ(run.CutTextLines(), 0) << "the banner";

    playTo(plan.winnerScene + 90);
    EXPECT_TRUE(ShowsLine(run.ShownText(), winner + " wins!")) << run.ShownText();
    EXPECT_EQ(run.CutTextLines(), 0) << "the winner clip's title";

    playTo(menuAgain + 30);
    EXPECT_TRUE(ShowsLine(run.ShownText(), kLongA)) << run.ShownText();
    EXPECT_TRUE(ShowsLine(run.ShownText(), kLongB)) << run.ShownText();
    EXPECT_TRUE(ShowsLine(run.ShownText(), "Next match")) << run.ShownText();
    EXPECT_EQ(run.CutTextLines(), 0) << "the bracket";
}

}  // namespace
