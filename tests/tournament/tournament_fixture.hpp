#pragma once
// Tournaments on the real menu scene without the arena: a match request is answered by
// writing the result into the winner record and loading the menu scene again, which is what
// the arena and the winner-video scene leave behind.

#include <string>
#include <vector>

#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "support/menu_run.hpp"
#include "tournament/manager_tournament_progress.hpp"

namespace tournament_test {

using cauldron::ContainerWinner;
using Winner = cauldron::ContainerWinner::Winner;

/// Presses the match button and returns to a fresh menu scene with `result` recorded.
inline void PlayMatch(menu_test::MenuRun& run, Winner result) {
    run.Click(menu_test::kBracket + "/ButtonMatch");
    ContainerWinner::Instance->winner = result;
    run.engine.LoadSceneNow(0);
    run.Run(1);  // the new progression starts and handles the return
}

/// Texts of the fifteen bracket labels.
inline std::vector<std::string> Bracket(const menu_test::MenuRun& run) {
    std::vector<std::string> texts;
    for (int i = 0; i < 15; ++i) {
        texts.push_back(run.Text(menu_test::BracketLabel(i)));
    }
    return texts;
}

}  // namespace tournament_test
