// Two shit elements collide: the first report destroys both, the second names an element the
// registry no longer knows. That error ends only the second report, is logged, and play goes on.
// An element used up by one contact meets nothing in the other contacts of the same step.

#include <gtest/gtest.h>

#include "host/physics/rigid_body_2d.hpp"
#include "shared/element_controller.hpp"
#include "support/arena_run.hpp"

namespace {

using Kind = cauldron::Recipe::Elements;

TEST(RegistryFailure, EndsOnlyTheReportThatMetItAndIsLogged) {
    arena_test::ArenaRun run(arena_test::TestScene("fixture.json"));
    run.Step();
    host::Object& a = run.Place(Kind::shit, {-1.5f, 0, 0});
    host::Object& b = run.Place(Kind::shit, {1.5f, 0, 0});
    a.GetComponent<host::RigidBody2D>()->SetVelocity({4, 0});
    b.GetComponent<host::RigidBody2D>()->SetVelocity({-4, 0});
    while (run.CountContaining(" sound Splat") == 0 && run.engine.Frame() < 120) {
        run.Step();
    }
    EXPECT_EQ(run.Count("log", "Shit"), 1);  // the second report never reached its line
    EXPECT_EQ(run.Count("sound", "Splat"), 2);
    EXPECT_EQ(run.CountContaining("no element named"), 1);
    EXPECT_TRUE(run.Registry().elements.empty());
    // The game goes on: the next frames run and the spawner still places elements.
    run.Run(10);
    EXPECT_EQ(run.Place(Kind::fire, {0, 0, 0}).name, "Element2");
    EXPECT_EQ(run.CountContaining("no element named"), 1);
}

TEST(RegistryFailure, AnElementUsedUpByOneContactActsInNoOtherContactOfThatStep) {
    // A shit element flies between two earth elements and touches both in one step (they lie
    // mirrored about its path). Its first contact destroys it and one earth element; its
    // second would splat again and then fail to destroy it a second time.
    arena_test::ArenaRun run(arena_test::TestScene("fixture.json"));
    run.Step();
    host::Object& shit = run.Place(Kind::shit, {-3.0f, 0, 0});
    run.Place(Kind::earth, {0, 0.5f, 0});
    run.Place(Kind::earth, {0, -0.5f, 0});
    shit.GetComponent<host::RigidBody2D>()->SetVelocity({6, 0});
    while (run.CountContaining(" sound Splat") == 0 && run.engine.Frame() < 120) {
        run.Step();
    }
    run.Step();
    EXPECT_EQ(run.Count("sound", "Splat"), 1);
    EXPECT_EQ(run.Count("log", "Shit"), 1);
    EXPECT_EQ(run.CountContaining("Error in"), 0);
    ASSERT_EQ(run.Registry().elements.size(), 1u) << "one earth element is left";
    EXPECT_EQ(run.ObjectsNamed(run.Registry().elements[0]->name), 1);
}

}  // namespace
