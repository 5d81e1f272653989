// The balance record survives scene loads, and the copy a later load brings destroys itself
// without touching the values of the first.

#include <gtest/gtest.h>

#include "shared/container_balance.hpp"
#include "support/arena_run.hpp"

namespace {

TEST(ContainerBalance, TheFirstRecordKeepsItsValuesAcrossArenaLoads) {
    arena_test::ArenaRun run(arena_test::TestScene("fixture.json"));
    run.Step();
    cauldron::ContainerBalance* first = cauldron::ContainerBalance::Instance.Get();
    ASSERT_NE(first, nullptr);
    first->Health = 9;
    first->MaxElements = 4;
    for (int load = 0; load < 2; ++load) {
        run.engine.LoadScene(1);
        run.Run(2);
        EXPECT_EQ(cauldron::ContainerBalance::Instance.Get(), first);
        EXPECT_EQ(first->Health, 9);
        EXPECT_EQ(first->MaxElements, 4);
        EXPECT_EQ(run.ObjectsNamed("Container"), 1);
    }
}

}  // namespace
