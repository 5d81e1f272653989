// The menu's panel operations on the real menu scene, and the music fade.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frontend/manager_panels.hpp"
#include "host/media/audio_source.hpp"
#include "support/case_name.hpp"
#include "support/menu_run.hpp"

namespace {

using cauldron::ManagerPanels;
using menu_test::MenuRun;

// The six objects the panel operations show and hide, by the scene's names.
const std::vector<std::string> kPanels = {
    "Shade",        "PanelTournament", "PanelTournamentProgress",
    "PanelLegenda", "PanelGame",       "PanelBalance"};

// Reads each object's own active flag, not whether its parents show. PanelSettings is not in the
// list, so a test that cares about it has to ask separately.
std::set<std::string> ShownPanels(const MenuRun& run) {
    std::set<std::string> shown;
    for (const std::string& p : kPanels) {
        if (run.At("Canvas/" + p).ActiveSelf()) {
            shown.insert(p);
        }
    }
    return shown;
}

using Op = void (ManagerPanels::*)();

// One row of the table: the staging operations run in order, then the one under test. The expected
// set is complete, so a panel left out of it must be hidden.
struct PanelCase {
    const char* name;
    std::vector<Op> before;  // operations that set the stage
    Op op;
    std::set<std::string> shown;  // what shows afterwards
};
using test_support::PrintTo;

class PanelOperations : public ::testing::TestWithParam<PanelCase> {};

// Every row gets a fresh menu, so no panel stays open from an earlier row and the staging list is
// the whole history.
TEST_P(PanelOperations, ShowExactlyThePanelsOfTheTable) {
    MenuRun run;
    run.Run(1);
    ManagerPanels& panels = *ManagerPanels::Instance;
    for (Op op : GetParam().before) {
        (panels.*op)();
    }
    (panels.*GetParam().op)();
    EXPECT_EQ(ShownPanels(run), GetParam().shown);
}

const std::set<std::string> kAll(kPanels.begin(), kPanels.end());

// The staging leaves something open that the operation must close or keep. For the bracket row,
// PanelGame and then PanelBalance leave both up with the shade, and the bracket must replace the
// two. The balance panel is the exception that stacks: it leaves the legend below it open, and
// closing it drops the shade only when no other panel remains. The last argument turns each row's
// name into the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelOperations,
    ::testing::Values(
        PanelCase{"DisableAllHidesEverything",
                  {&ManagerPanels::PanelBalance, &ManagerPanels::PanelTournamentProgress},
                  &ManagerPanels::DisableAll,
                  {}},
        PanelCase{"TournamentShowsShadeAndSetUp",
                  {&ManagerPanels::PanelLeganda},
                  &ManagerPanels::PanelTournament,
                  {"Shade", "PanelTournament"}},
        PanelCase{"BracketShowsShadeAndBracket",
                  {&ManagerPanels::PanelGame, &ManagerPanels::PanelBalance},
                  &ManagerPanels::PanelTournamentProgress,
                  {"Shade", "PanelTournamentProgress"}},
        PanelCase{"LegendShowsShadeAndLegend",
                  {&ManagerPanels::PanelTournament},
                  &ManagerPanels::PanelLeganda,
                  {"Shade", "PanelLegenda"}},
        PanelCase{"GameAfterBalanceHidesTheBalancePanel",
                  {&ManagerPanels::PanelBalance},
                  &ManagerPanels::PanelGame,
                  {"Shade", "PanelGame"}},
        PanelCase{"BalanceOpensOnTopOfTheLegend",
                  {&ManagerPanels::PanelLeganda},
                  &ManagerPanels::PanelBalance,
                  {"Shade", "PanelLegenda", "PanelBalance"}},
        PanelCase{"ClosingTheBalanceLeavesLegendAndShade",
                  {&ManagerPanels::PanelLeganda, &ManagerPanels::PanelBalance},
                  &ManagerPanels::DisablePanelBalance,
                  {"Shade", "PanelLegenda"}},
        // Opened from the main menu nothing is under it: the shade goes with it.
        PanelCase{"ClosingTheBalanceAloneTakesTheShadeWithIt",
                  {&ManagerPanels::PanelBalance},
                  &ManagerPanels::DisablePanelBalance,
                  {}},
        PanelCase{"ClosingTheBalanceLeavesTheGamePanelAndShade",
                  {&ManagerPanels::PanelGame, &ManagerPanels::PanelBalance},
                  &ManagerPanels::DisablePanelBalance,
                  {"Shade", "PanelGame"}},
        PanelCase{"AllExceptTournamentKeepsTheBracketAndHidesTheShade",
                  {&ManagerPanels::PanelTournamentProgress, &ManagerPanels::PanelBalance},
                  &ManagerPanels::DisableAllExceptTournament,
                  {"PanelTournamentProgress"}},
        PanelCase{"AllExceptTournamentLeavesAHiddenBracketHidden",
                  {&ManagerPanels::PanelGame},
                  &ManagerPanels::DisableAllExceptTournament,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The staging lists in the table rely on this, since they name only what they open.
TEST(ManagerPanels, TheMenuStartsWithEveryPanelHidden) {
    MenuRun run;
    run.Run(1);
    EXPECT_TRUE(ShownPanels(run).empty());
}

TEST(ManagerPanels, TheSettingsButtonOpensTheSettingsPanelOverTheShade) {
    MenuRun run;
    run.Run(1);
    run.Click("Canvas/ButtonGame");
    run.Click("Canvas/ButtonSettings");
    // Whatever the first click opened must be gone, as the shade is all that may remain of the
    // six.
    EXPECT_EQ(ShownPanels(run), (std::set<std::string>{"Shade"}));
    EXPECT_TRUE(run.Shown("Canvas/PanelSettings"));
    run.Click("Canvas/PanelSettings/ButtonClose");
    EXPECT_TRUE(ShownPanels(run).empty());
    EXPECT_FALSE(run.Shown("Canvas/PanelSettings"));
}

// The menu music and a fade of `seconds` started on it at `volume`.
struct Fade {
    // Must stay declared before the reference: members are initialised in declaration order, and
    // the music is looked up in this run.
    MenuRun run;
    host::AudioSource& music;
    Fade(float volume, float seconds) : music(run.Get<host::AudioSource>("MenuMusic")) {
        run.Run(1);
        music.SetVolume(volume);
        ManagerPanels& panels = *ManagerPanels::Instance;
        panels.fadeOutTime = seconds;
        // Starting the routine already performs its first lowering, before another frame runs, so
        // the volume and the fade time have to be set by now.
        panels.StartRoutine(panels.FadeOut());
    }
};

// At 60 frames a second, two seconds make 120 lowerings of 0.8 / 120, about 0.0067 each.
TEST(MusicFade, FallsLinearlyToZeroOverTheFadeTimeThenStops) {
    Fade f(0.8f, 2.0f);
    // The first lowering happens at once.
    EXPECT_NEAR(f.music.Volume(), 0.8f - 0.8f / 120.0f, 1e-5f);
    // The constructor's lowering counts as the first, so 59 frames bring the total to 60 and the
    // volume to half of 0.8.
    f.run.Run(59);  // 60 lowerings: one second
    EXPECT_NEAR(f.music.Volume(), 0.4f, 0.01f);
    EXPECT_TRUE(f.music.IsPlaying());
    f.run.Run(58);  // 118 lowerings
    // Two lowerings are still due, about 0.013 of volume, so a fade that ends early fails here.
    EXPECT_GT(f.music.Volume(), 0.0f);
    f.run.Run(6);  // about two seconds in all (float steps may need one more lowering)
    // Compared exactly: 124 lowerings would overshoot zero, so the last one has to end on zero
    // itself and not below it.
    EXPECT_EQ(f.music.Volume(), 0.0f);
    EXPECT_FALSE(f.music.IsPlaying());
}

// No frame runs after the start, so the stop has to come from the routine's first stretch and not
// from a later lowering.
TEST(MusicFade, SilentMusicIsStoppedAtOnce) {
    Fade f(0.0f, 2.0f);
    EXPECT_FALSE(f.music.IsPlaying());
}

// Neither value gives a usable step: dividing by zero has no finite result, and dividing by -1
// would make the volume rise, so it would never reach zero.
TEST(MusicFade, AFadeTimeOfZeroOrLessStopsAtOnceInsteadOfNeverEnding) {
    for (const float seconds : {0.0f, -1.0f}) {
        Fade f(0.8f, seconds);
        EXPECT_FALSE(f.music.IsPlaying()) << seconds;
        // Ten more frames show that the music stays stopped and nothing left of the routine starts
        // it again.
        f.run.Run(10);
        EXPECT_FALSE(f.music.IsPlaying()) << seconds;
    }
}

}  // namespace
