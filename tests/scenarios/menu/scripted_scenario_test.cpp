// Input scripts through the headless runner, as a bug report would replay them: the set-up by
// clicks and typed names, and tournament matches left through the arena's hold-to-leave
// button, which return without a winner.

#include <gtest/gtest.h>

#include <string>

#include "support/scenario.hpp"

namespace {

using test_support::RunScenario;
using test_support::Scenario;
using test_support::ScenarioResult;

const std::string kSetUp =
    R"({"frame": 2, "click": "Canvas/ButtonTournament"}
{"frame": 3, "click": "Canvas/PanelTournament/ButtonFour"}
{"frame": 4, "text": "Canvas/PanelTournament/NameInput", "value": "Ann", "submit": true}
{"frame": 5, "text": "Canvas/PanelTournament/NameInput", "value": "Bob", "submit": true}
{"frame": 6, "text": "Canvas/PanelTournament/NameInput", "value": "Cid", "submit": true}
{"frame": 7, "text": "Canvas/PanelTournament/NameInput", "value": "Dee", "submit": true}
)";

std::string Line(const ScenarioResult& r, int index) {
    return index < 0 ? std::string("(none)") : r.trace[static_cast<std::size_t>(index)];
}

TEST(ScriptedScenario, TheLastNameShowsTheBracketAndTheMatchButtonPlaysTheIntro) {
    Scenario s;
    s.script = kSetUp + R"({"frame": 9, "click": "Canvas/PanelTournamentProgress/ButtonMatch"}
)";
    s.untilScene = 1;
    const ScenarioResult r = RunScenario(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(Line(r, r.Find("log Load Text")), "7 log Load Text");
    EXPECT_EQ(Line(r, r.Find("video Intro")), "9 video Intro");
    // The 3-second clip ends 180 frames later and the arena follows in that frame.
    EXPECT_EQ(Line(r, r.Find("log Video Is Over")), "188 log Video Is Over");
    EXPECT_EQ(Line(r, r.Find("scene 1")), "188 scene 1");
}

// Two tournament matches, each left at once by holding the arena's button for two seconds.
const std::string kTwoQuits =
    kSetUp + R"({"frame": 9, "click": "Canvas/PanelTournamentProgress/ButtonMatch"}
{"frame": 200, "pointer": "down", "target": "Canvas/QuitButton"}
{"frame": 330, "pointer": "up", "target": "Canvas/Background"}
{"frame": 331, "click": "Canvas/PanelTournamentProgress/ButtonMatch"}
{"frame": 520, "pointer": "down", "target": "Canvas/QuitButton"}
)";

TEST(ScriptedScenario, AReturnWithoutAWinnerShiftsThePairing) {
    Scenario s;
    s.script = kTwoQuits;
    s.frames = 700;
    const ScenarioResult r = RunScenario(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const int firstReturn = r.Find("scene 0", 1);
    ASSERT_GE(firstReturn, 0);
    EXPECT_EQ(r.FrameOf(firstReturn), 319);  // held in frames 200 to 319: two seconds
    const int problem = r.Find("log PROBLEEM DE WINNER WORDT NIET DOORGEGEVEN", firstReturn);
    ASSERT_GE(problem, 0);
    EXPECT_GE(r.Find("log MatchNo: 1, CurrenPlayers.Count: 4", problem), 0);
    // The next match is the second participant against the third.
    const int secondReturn = r.Find("scene 0", problem);
    ASSERT_GE(secondReturn, 0);
    EXPECT_GE(r.Find("log Player A: Bob : 1 : 1", secondReturn), 0);
    EXPECT_GE(r.Find("log Player B: Cid : 2 : 2", secondReturn), 0);
    EXPECT_GE(r.Find("log MatchNo: 2, CurrenPlayers.Count: 4", secondReturn), 0);
    EXPECT_EQ(r.Count("log PROBLEEM DE WINNER WORDT NIET DOORGEGEVEN"), 2);
}

TEST(ScriptedScenario, TheSameScriptAndSeedGiveTheSameTrace) {
    Scenario s;
    s.script = kTwoQuits;
    s.frames = 700;
    EXPECT_EQ(RunScenario(s).trace, RunScenario(s).trace);
}

}  // namespace
