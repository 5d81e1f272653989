// What the computer takes from the screen: whose goal an object is comes from its `Goal`, not
// from the object's name.

#include <gtest/gtest.h>

#include "host/core/object.hpp"
#include "opponent/arena_match.hpp"
#include "opponent/arena_view.hpp"

namespace {

using cauldron::Side;
using opponent_test::ArenaMatch;
using opponent_test::OpponentLevel;

TEST(ArenaView, GoalsAreKnownByTheSideTheyGuardWhateverTheirNames) {
    ArenaMatch m(1, std::nullopt, OpponentLevel::normal);
    m.Step();
    host::Object* left = m.engine.Find("GoalP1");
    host::Object* right = m.engine.Find("GoalP2");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Names that say the opposite of the truth: a lookup by name would aim at its own goal.
    left->name = "GoalP2";
    right->name = "GoalP1";
    const cauldron::ArenaView two = cauldron::LookAtArena(m.engine, Side::player2);
    EXPECT_EQ(two.ownGoal.x, right->Position().x);
    EXPECT_EQ(two.rivalGoal.x, left->Position().x);
    const cauldron::ArenaView one = cauldron::LookAtArena(m.engine, Side::player1);
    EXPECT_EQ(one.ownGoal.x, left->Position().x);
    EXPECT_EQ(one.rivalGoal.x, right->Position().x);
    EXPECT_LT(left->Position().x, right->Position().x) << "player 1 defends the left";
}

}  // namespace
