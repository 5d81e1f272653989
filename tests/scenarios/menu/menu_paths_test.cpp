// Every way into a menu panel and back out leaves a menu a finger can use: each step is a tap
// at the centre of a control, found the way the window finds what a finger touches (the topmost
// shown control there), so a shade left up over the menu takes the tap and the path fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/ui_order.hpp"
#include "host/core/object.hpp"
#include "support/case_name.hpp"
#include "support/menu_run.hpp"

namespace {

using menu_test::MenuRun;

// The main menu's buttons; each must take a tap at its centre when no panel is open.
const std::vector<std::string> kMenuButtons = {"Canvas/ButtonGame",     "Canvas/ButtonTournament",
                                               "Canvas/ButtonLegend",   "Canvas/ButtonBalance",
                                               "Canvas/ButtonSettings", "Canvas/ButtonQuickStart"};

// The path of `object` from its root, as Engine::Find spells it.
std::string PathOf(const host::Object* object) {
    std::string path;
    for (const host::Object* o = object; o != nullptr; o = o->Parent()) {
        path = path.empty() ? o->name : o->name + "/" + path;
    }
    return path;
}

// What a finger on the centre of the control at `path` touches, or "" for nothing.
std::string TouchedAt(const MenuRun& run, const std::string& path) {
    host::Vec2 centre;
    host::Vec2 size;
    backends::sdl::UiRectOf(run.At(path), centre, size);
    return PathOf(backends::sdl::UiObjectAt(run.engine, centre));
}

// A tap on the control at `path`: fails the test when something else is on top of it.
void Tap(MenuRun& run, const std::string& path) {
    ASSERT_EQ(TouchedAt(run, path), path) << "a tap on " << path << " lands elsewhere";
    run.Click(path);
    run.Run(1);
}

struct MenuPath {
    const char* name;
    std::vector<std::string> taps;  // in order, from the main menu back to it
};
using test_support::PrintTo;

class MenuPaths : public ::testing::TestWithParam<MenuPath> {};

TEST_P(MenuPaths, EndOnAMenuWhoseEveryButtonTakesATap) {
    MenuRun run;
    run.Run(1);
    for (const std::string& path : GetParam().taps) {
        Tap(run, path);
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_FALSE(run.Shown("Canvas/Shade"));
    for (const std::string& button : kMenuButtons) {
        EXPECT_EQ(TouchedAt(run, button), button) << "after " << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MenuPaths,
    ::testing::Values(
        MenuPath{"BalanceFromTheMainMenu",
                 {"Canvas/ButtonBalance", "Canvas/PanelBalance/ButtonClose"}},
        MenuPath{"BalanceFromTheGamePanel",
                 {"Canvas/ButtonGame", "Canvas/PanelGame/ButtonBalance",
                  "Canvas/PanelBalance/ButtonClose", "Canvas/PanelGame/ButtonClose"}},
        MenuPath{"GamePanel", {"Canvas/ButtonGame", "Canvas/PanelGame/ButtonClose"}},
        MenuPath{"TournamentSetUp",
                 {"Canvas/ButtonTournament", "Canvas/PanelTournament/ButtonClose"}},
        MenuPath{"BracketFromTheSetUp",
                 {"Canvas/ButtonTournament", "Canvas/PanelTournament/ButtonBracket",
                  "Canvas/PanelTournamentProgress/ButtonClose"}},
        MenuPath{"Recipes", {"Canvas/ButtonLegend", "Canvas/PanelLegenda/ButtonClose"}},
        MenuPath{"Settings", {"Canvas/ButtonSettings", "Canvas/PanelSettings/ButtonClose"}},
        MenuPath{"BalanceTwiceFromTheMainMenu",
                 {"Canvas/ButtonBalance", "Canvas/PanelBalance/ButtonClose", "Canvas/ButtonBalance",
                  "Canvas/PanelBalance/ButtonClose"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
