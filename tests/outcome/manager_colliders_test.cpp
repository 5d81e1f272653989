// The goal barriers: down at the start, raised and dropped per player, independent.

#include <gtest/gtest.h>

#include "outcome/manager_colliders.hpp"
#include "support/arena_run.hpp"

namespace {

using cauldron::ManagerColliders;

TEST(ManagerColliders, BarriersStartDownAndMovePerPlayer) {
    arena_test::ArenaRun run(arena_test::TestScene("fixture.json"));
    ManagerColliders& m = *ManagerColliders::Instance;
    ASSERT_EQ(m.barrierLeft->name, "BarrierP1");
    ASSERT_EQ(m.barrierRight->name, "BarrierP2");
    m.barrierLeft->SetActive(true);  // shown in the set-up: hidden when the component starts
    run.Step();
    EXPECT_FALSE(m.barrierLeft->ActiveSelf());
    EXPECT_FALSE(m.barrierRight->ActiveSelf());

    m.ActivateBarrier(true);
    m.ActivateBarrier(true);
    EXPECT_TRUE(m.barrierLeft->ActiveSelf());
    EXPECT_FALSE(m.barrierRight->ActiveSelf());
    m.ActivateBarrier(false);
    EXPECT_TRUE(m.barrierRight->ActiveSelf());
    m.DeactivateBarrier(true);  // one break drops a barrier raised twice
    EXPECT_FALSE(m.barrierLeft->ActiveSelf());
    EXPECT_TRUE(m.barrierRight->ActiveSelf());
    m.DeactivateBarrier(true);
    EXPECT_FALSE(m.barrierLeft->ActiveSelf());
    m.DeactivateBarrier(false);
    EXPECT_FALSE(m.barrierRight->ActiveSelf());
}

}  // namespace
