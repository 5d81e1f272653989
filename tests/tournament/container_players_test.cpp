// The roster record outlives scene loads: the copy a later load brings removes itself and the
// roster written before the load is what the next scene reads.

#include <gtest/gtest.h>

#include <algorithm>

#include "shared/container_players.hpp"
#include "support/menu_run.hpp"

namespace {

using cauldron::ContainerPlayers;

TEST(ContainerPlayers, ACopyBroughtByALaterLoadDestroysItselfAndTheRosterStays) {
    menu_test::MenuRun run;
    run.Run(1);
    ContainerPlayers* first = ContainerPlayers::Instance.Get();
    ASSERT_NE(first, nullptr);
    first->player3Name = "Cid";
    first->player3Position = 9;
    first->matchNo = 2;
    for (const int scene : {1, 0, 2, 0}) {
        run.engine.LoadScene(scene);
        run.Run(2);
        EXPECT_EQ(ContainerPlayers::Instance.Get(), first) << "after scene " << scene;
    }
    const auto all = run.engine.Objects();
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const host::Object* o) {
                                return o->name == "Container" && !o->IsDestroyRequested();
                            }),
              1);
    EXPECT_EQ(first->player3Name, "Cid");
    EXPECT_EQ(first->player3Position, 9);
    EXPECT_EQ(first->matchNo, 2);
}

}  // namespace
