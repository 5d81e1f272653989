// A rematch after a single match: the winner clip ends on the rematch screen, "Rematch" loads
// the arena straight away with the balance of the match just played, and the roster of a
// tournament that has been set up meanwhile is left exactly as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome/manager_score.hpp"
#include "scenarios/menu/arena_player.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "support/menu_run.hpp"

namespace menu_test {
namespace {

using cauldron::ContainerBalance;
using cauldron::ContainerPlayers;

std::vector<int> BalanceOf(const ContainerBalance& b) {
    return {b.MaxElements,     b.Health,         b.SpawnStartFire,  b.SpawnStartWater,
            b.SpawnStartEarth, b.SpawnRatioFire, b.SpawnRatioWater, b.SpawnRatioEarth};
}

// Every field of the roster record, as text.
std::string RosterOf(const ContainerPlayers& r) {
    std::string s = std::to_string(r.matchNo) + " " + std::to_string(r.playerAmount) + " " +
                    r.playerAName + " " + r.playerBName + " |";
    for (std::size_t k = 0; k < ContainerPlayers::kSlots; ++k) {
        s += " " + r.*ContainerPlayers::kSlotName[k] + ":" +
             std::to_string(r.*ContainerPlayers::kSlotPosition[k]) + ":" +
             (r.*ContainerPlayers::kSlotInTheGame[k] ? "in" : "out");
    }
    return s;
}

// Plays the match in the arena and waits for the rematch screen after the winner clip.
void PlayToTheRematchScreen(MenuRun& run, Side winner) {
    ArenaPlayer match(run);
    ASSERT_TRUE(match.PlayMatch(winner));
    ASSERT_TRUE(run.RunUntilScene(2, 60 * 10));
    for (int i = 0; i < 60 * 10 && !run.Shown("Canvas/AfterMatch"); ++i) {
        run.Step();
    }
    ASSERT_TRUE(run.Shown("Canvas/AfterMatch"));
}

TEST(RematchScenario, RematchPlaysTheSameBalanceAgainAndLeavesTheTournamentAlone) {
    MenuRun run;
    run.Run(2);
    SetUpTournament(run, {"Ann", "Bob", "Cid", "Dee"});
    ASSERT_TRUE(run.Shown(kBracket));
    run.Click(kBracket + "/ButtonClose");
    const std::string roster = RosterOf(*ContainerPlayers::Instance);

    run.Click("Canvas/ButtonGame");
    run.Click("Canvas/PanelGame/ButtonBalance");
    // A short match: one death ends it, and the spawns keep fire and earth coming.
    SetQuickBalance(run);
    run.Click("Canvas/PanelGame/ButtonStart");
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 5));
    const std::vector<int> balance = BalanceOf(*ContainerBalance::Instance);
    EXPECT_EQ(balance[1], 1);
    PlayToTheRematchScreen(run, Side::Player1);

    const int intros = run.Count("video", "Intro");
    const long arenas = run.Count("scene", "1");
    run.Click("Canvas/AfterMatch/ButtonRematch");
    ASSERT_TRUE(run.RunUntilScene(1, 5));
    EXPECT_EQ(run.Count("scene", "1"), arenas + 1);
    EXPECT_EQ(run.Count("video", "Intro"), intros) << "a rematch goes straight to the arena";
    run.Run(2);
    EXPECT_EQ(BalanceOf(*ContainerBalance::Instance), balance);
    EXPECT_EQ(cauldron::ManagerScore::Instance->DamageP1(), 0);
    EXPECT_EQ(cauldron::ManagerScore::Instance->DamageP2(), 0);
    EXPECT_FALSE(run.Shown("Canvas/HintP1")) << "the lesson is for the run's first match";
    EXPECT_EQ(RosterOf(*ContainerPlayers::Instance), roster);
    EXPECT_FALSE(cauldron::ContainerWinner::Instance->tournament);

    // The rematch ends like the match before it; "Menu" then returns to the menu, where the
    // tournament waits as it was set up.
    PlayToTheRematchScreen(run, Side::Player2);
    run.Click("Canvas/AfterMatch/ButtonMenu");
    ASSERT_TRUE(run.RunUntilScene(0, 5));
    run.Run(2);
    EXPECT_EQ(RosterOf(*ContainerPlayers::Instance), roster);
    EXPECT_FALSE(run.Shown(kBracket)) << "no tournament match was played";
}

}  // namespace
}  // namespace menu_test
