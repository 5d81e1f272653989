// The arena's pause and recipes as shipped: the pause button holds the match under a panel with
// a way back and a way out; each player's "?" opens the recipes on that player's half only, and
// against the computer the open recipes hold the match too. Held, nothing moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_list.hpp"
#include "host/core/singleton.hpp"
#include "shared/container_opponent.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;

bool Shown(const ArenaRun& run, const std::string& path) {
    const host::Object* o = run.engine.Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}

void Tap(ArenaRun& run, const std::string& path) {
    host::Object* target = run.engine.Find(path);
    ASSERT_NE(target, nullptr) << path;
    ASSERT_TRUE(target->ActiveInHierarchy()) << path << " is hidden";
    host::FrameInput input;
    input.actions.push_back({host::UiAction::Kind::Click, host::Ref<host::Object>(*target)});
    run.engine.Step(std::move(input));
}

struct PauseCase {
    const char* name;
    bool computerP2;                // the computer plays the right side
    std::vector<std::string> taps;  // in order, one a frame
    bool recipesP1;                 // shown at the end
    bool recipesP2;
    bool paused;  // the pause panel shows
    bool held;    // the match stands still
};

class ArenaPauseCase : public testing::TestWithParam<PauseCase> {};

TEST_P(ArenaPauseCase, EndsAsTheTableSays) {
    const PauseCase& c = GetParam();
    ArenaRun run(app::BuildList().at(1));
    run.Step();
    host::Required<cauldron::ContainerOpponent>("who plays").ComputerP2 = c.computerP2;
    run.engine.LoadScene(1);  // the arena reads who plays at its start
    run.Run(3);
    EXPECT_EQ(Shown(run, "Canvas/HelpP2"), !c.computerP2) << "no \"?\" for the computer";
    for (const std::string& tap : c.taps) {
        Tap(run, tap);
    }
    EXPECT_EQ(Shown(run, "Canvas/RecipesP1"), c.recipesP1);
    EXPECT_EQ(Shown(run, "Canvas/RecipesP2"), c.recipesP2);
    EXPECT_EQ(Shown(run, "Canvas/PausePanel"), c.paused);
    EXPECT_EQ(run.engine.WorldHeld(), c.held);

    // Held, game time stands and the spawner waits; otherwise it adds an element every 2.5 s.
    const std::size_t count = run.Registry().elements.size();
    const double time = run.engine.Time();
    run.Run(4 * 60);
    EXPECT_EQ(run.engine.Time() == time, c.held);
    EXPECT_EQ(run.Registry().elements.size() == count, c.held);
}

INSTANTIATE_TEST_SUITE_P(
    Arena, ArenaPauseCase,
    testing::Values(
        PauseCase{"PlayerOnesRecipesOnHisHalfPlayGoesOn",
                  false,
                  {"Canvas/HelpP1"},
                  true,
                  false,
                  false,
                  false},
        PauseCase{
            "PlayerTwosRecipesOnHerHalf", false, {"Canvas/HelpP2"}, false, true, false, false},
        PauseCase{
            "BothReadAtOnce", false, {"Canvas/HelpP1", "Canvas/HelpP2"}, true, true, false, false},
        PauseCase{
            "RecipesAgainstTheComputerHold", true, {"Canvas/HelpP1"}, true, false, false, true},
        PauseCase{"ClosedRecipesLetGo",
                  true,
                  {"Canvas/HelpP1", "Canvas/RecipesP1/ButtonClose"},
                  false,
                  false,
                  false,
                  false},
        PauseCase{"PauseHolds", false, {"Canvas/PauseButton"}, false, false, true, true},
        PauseCase{"ResumeByPlayerOne",
                  false,
                  {"Canvas/PauseButton", "Canvas/PausePanel/ResumeP1"},
                  false,
                  false,
                  false,
                  false},
        PauseCase{"ResumeByPlayerTwo",
                  false,
                  {"Canvas/PauseButton", "Canvas/PausePanel/ResumeP2"},
                  false,
                  false,
                  false,
                  false},
        PauseCase{"ResumeWithRecipesOpenAgainstTheComputerStillHolds",
                  true,
                  {"Canvas/HelpP1", "Canvas/PauseButton", "Canvas/PausePanel/ResumeP1"},
                  true,
                  false,
                  false,
                  true}),
    [](const testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

TEST(ArenaPause, MenuLeavesThePausedMatchForAWorkingMenu) {
    for (const char* menu : {"Canvas/PausePanel/MenuP1", "Canvas/PausePanel/MenuP2"}) {
        ArenaRun run(app::BuildList().at(1));
        run.Run(2);
        Tap(run, "Canvas/PauseButton");
        Tap(run, menu);
        EXPECT_EQ(run.engine.ActiveScene(), 0) << menu;
        EXPECT_FALSE(run.engine.WorldHeld()) << "the menu is not held";
        run.Run(2);
        EXPECT_TRUE(Shown(run, "Canvas/ButtonGame")) << menu;
    }
}

TEST(ArenaPause, TheDemoShowsNeitherPauseNorRecipes) {
    ArenaRun run(app::BuildList().at(1));
    run.Step();
    host::Required<cauldron::ContainerOpponent>("the demo").Demo = true;
    run.engine.LoadScene(1);
    run.Run(2);
    for (const char* control : {"Canvas/PauseButton", "Canvas/HelpP1", "Canvas/HelpP2"}) {
        EXPECT_FALSE(Shown(run, control)) << control;
    }
}

}  // namespace
