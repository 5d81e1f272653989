// The winner record across loads and the winner video: the clip of the recorded winner, the
// scene's own clip without a result, and one return to the menu when it ends.

#include <gtest/gtest.h>

#include "scenarios/arena/arena_fixture.hpp"
#include "outcome/container_winner.hpp"
#include "outcome/video_manager.hpp"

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

TEST(VideoManager, PlaysTheWinnersClipAndLoadsTheMenuOnceAtItsEnd) {
    const struct {
        Winner winner;
        const char* clip;
    } cases[] = {{Winner::PlayerA, "Player1Wins"},
                 {Winner::PlayerB, "Player2Wins"},
                 {Winner::None, "Intro"}};
    for (const auto& c : cases) {
        ArenaRun run(arena_test::TestScene("fixture.json"));
        ContainerWinner::Instance->winner = c.winner;
        run.engine.LoadScene(2);
        run.Step();
        long start = -1;
        for (int i = 0; i < 400 && run.engine.ActiveScene() != 0; ++i) {
            run.Step();
            if (start < 0 && run.CountContaining(" video ") > 0) {
                start = run.engine.Frame() - 1;
            }
        }
        EXPECT_EQ(run.Count("video", c.clip), 1) << c.clip;
        EXPECT_EQ(run.CountContaining(" video "), 1) << c.clip;
        EXPECT_EQ(run.engine.ActiveScene(), 0) << c.clip;
        run.Run(300);
        EXPECT_EQ(run.Count("scene", "0"), 1) << c.clip;
    }
}

}  // namespace
