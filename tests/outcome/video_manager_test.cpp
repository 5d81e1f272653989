// The winner record across loads and the winner video: the clip of the recorded winner, the
// scene's own clip without a result, the tournament winner's name on the clip, and at its end
// the menu (tournaments, no result) or the rematch screen (a single match's result).

#include <gtest/gtest.h>

#include "host/ui/button.hpp"
#include "outcome/video_manager.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::ContainerWinner;
using Winner = ContainerWinner::Winner;

TEST(ContainerWinner, TheFirstRecordKeepsTheResultAcrossLoads) {
    ArenaRun run(arena_test::TestScene("fixture.json"));
    run.Step();
    ContainerWinner* first = ContainerWinner::Instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->winner, Winner::None);
    first->winner = Winner::PlayerB;
    first->tournament = true;
    run.engine.LoadScene(1);  // brings a second "Container", which destroys itself
    run.Run(2);
    EXPECT_EQ(ContainerWinner::Instance.Get(), first);
    EXPECT_EQ(first->winner, Winner::PlayerB);
    EXPECT_TRUE(first->tournament);
    EXPECT_EQ(run.engine.Find("Container")->GetComponent<ContainerWinner>(), first);
}

TEST(VideoManager, PlaysTheWinnersClipThenTheMenuOrTheRematchScreen) {
    const struct {
        Winner winner;
        bool tournament;
        const char* clip;
        bool menu;  // the clip's end loads the menu; else it shows the rematch screen
    } cases[] = {
        {Winner::PlayerA, true, "Player1Wins", true},
        {Winner::PlayerB, true, "Player2Wins", true},
        {Winner::None, false, "Intro", true},  // no result: nothing to play again
        {Winner::PlayerA, false, "Player1Wins", false},
        {Winner::PlayerB, false, "Player2Wins", false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.clip) + (c.tournament ? " in a tournament" : "");
        ArenaRun run(arena_test::TestScene("fixture.json"));
        ContainerWinner::Instance->winner = c.winner;
        ContainerWinner::Instance->tournament = c.tournament;
        run.engine.LoadScene(2);
        run.Step();
        for (int i = 0; i < 400 && run.engine.ActiveScene() != 0; ++i) {
            run.Step();
        }
        EXPECT_EQ(run.Count("video", c.clip), 1) << what;
        EXPECT_EQ(run.CountContaining(" video "), 1) << what;
        EXPECT_EQ(run.engine.ActiveScene(), c.menu ? 0 : 2) << what;
        if (!c.menu) {
            const host::Object* screen = run.engine.Find("Canvas/AfterMatch");
            ASSERT_NE(screen, nullptr) << what;
            EXPECT_TRUE(screen->ActiveInHierarchy()) << what;
            run.Run(120);
            EXPECT_EQ(run.engine.ActiveScene(), 2) << what << ": the screen waits for the players";
            screen->FindChild("ButtonMenu")->GetComponent<host::Button>()->Click();
            run.Step();
        }
        run.Run(300);
        EXPECT_EQ(run.Count("scene", "0"), 1) << what;
    }
}

TEST(VideoManager, ATournamentClipNamesItsWinner) {
    for (const auto& [winner, title] :
         {std::pair{Winner::PlayerA, "Ann wins!"}, std::pair{Winner::PlayerB, "Bob wins!"}}) {
        ArenaRun run(arena_test::TestScene("fixture.json"));
        ContainerWinner::Instance->winner = winner;
        ContainerWinner::Instance->tournament = true;
        cauldron::ContainerPlayers::Instance->playerAName = "Ann";
        cauldron::ContainerPlayers::Instance->playerBName = "Bob";
        run.engine.LoadScene(2);
        run.Run(2);
        EXPECT_EQ(cauldron::VideoManager::Instance->videoPlayer->title, title);
    }
}

TEST(VideoManager, ASingleMatchClipKeepsItsOwnTitle) {
    ArenaRun run(arena_test::TestScene("fixture.json"));
    ContainerWinner::Instance->winner = Winner::PlayerB;
    cauldron::ContainerPlayers::Instance->playerBName = "Bob";  // left over from a tournament
    run.engine.LoadScene(2);
    run.Run(2);
    EXPECT_EQ(cauldron::VideoManager::Instance->videoPlayer->title, "");
}

}  // namespace
