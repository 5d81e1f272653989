// The computer guards its half: an element that hurts in the rival's hand gets a loose element
// put between it and the own goal (at a level that defends), and a death lying in the own half
// goes at once while the rival's hand is in that half. Small arenas drawn by hand, the computer
// on the right (player 2).

#include <gtest/gtest.h>

#include <cmath>

#include "host/core/random.hpp"
#include "opponent/arena_view.hpp"
#include "opponent/planner.hpp"

namespace {

using cauldron::ArenaView;
using cauldron::OpponentLevel;
using cauldron::PlanKind;
using cauldron::SeenElement;
using Kind = cauldron::Recipe::Elements;

SeenElement Element(const char* name, Kind kind, host::Vec2 at) {
    SeenElement e;
    e.name = name;
    e.kind = kind;
    e.position = at;
    return e;
}

ArenaView RightSide() {
    ArenaView v;
    v.side = cauldron::Side::player2;
    v.forward = -1.0f;
    v.ownGoal = {8.4f, 0.0f};
    v.rivalGoal = {-8.4f, 0.0f};
    v.ownBarrier = {7.0f, 0.0f};
    v.rivalBarrier = {-7.0f, 0.0f};
    return v;
}

// A death in the rival's hand on the left, a fire loose in the own half above the goal.
ArenaView DeathInTheRivalsHand() {
    ArenaView v = RightSide();
    SeenElement death = Element("Death", Kind::death, {-3.0f, 0.0f});
    death.held = true;
    death.heldByRival = true;
    v.elements = {death, Element("Fire", Kind::fire, {5.0f, 3.0f})};
    return v;
}

TEST(Guard, ALevelThatDefendsPutsALooseElementBetweenADeathInTheRivalsHandAndItsGoal) {
    host::Random random(1);
    const auto plan = cauldron::ChoosePlan(DeathInTheRivalsHand(),
                                           cauldron::Tuning(OpponentLevel::expert), random);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->kind, PlanKind::Block);
    EXPECT_EQ(plan->element, "Fire");
    // Down and toward the goal's face: it is to stop on the line from the death to the goal.
    EXPECT_LT(plan->velocity.y, 0.0f);
    EXPECT_GT(plan->velocity.x, 0.0f);
}

TEST(Guard, OneBlockerInTheWayIsEnoughAndALevelThatDoesNotDefendNeverBlocks) {
    ArenaView blocked = DeathInTheRivalsHand();
    blocked.elements.push_back(Element("Water", Kind::water, {6.2f, 0.1f}));
    host::Random random(1);
    const auto again =
        cauldron::ChoosePlan(blocked, cauldron::Tuning(OpponentLevel::expert), random);
    EXPECT_TRUE(!again.has_value() || again->kind != PlanKind::Block);
    for (const OpponentLevel level : {OpponentLevel::easy, OpponentLevel::normal}) {
        host::Random r(1);
        const auto plan = cauldron::ChoosePlan(DeathInTheRivalsHand(), cauldron::Tuning(level), r);
        EXPECT_TRUE(!plan.has_value() || plan->kind != PlanKind::Block) << LevelName(level);
    }
}

TEST(Guard, ADeathInTheOwnHalfGoesAtOnceWhileTheRivalsHandIsThere) {
    // A level that never attacks by chance: only the raid makes it strike.
    cauldron::LevelTuning shy = cauldron::Tuning(OpponentLevel::normal);
    shy.attackChance = 0.0f;
    ArenaView calm = RightSide();
    calm.elements = {Element("Death", Kind::death, {5.0f, 0.0f}),
                     Element("Water", Kind::water, {4.0f, -3.0f})};
    ArenaView raided = calm;
    raided.elements[1].held = true;
    raided.elements[1].heldByRival = true;
    for (int seed = 1; seed <= 5; ++seed) {
        host::Random a(static_cast<std::uint64_t>(seed));
        const auto idle = cauldron::ChoosePlan(calm, shy, a);
        EXPECT_TRUE(!idle.has_value() || idle->kind != PlanKind::Strike) << seed;
        host::Random b(static_cast<std::uint64_t>(seed));
        const auto plan = cauldron::ChoosePlan(raided, shy, b);
        ASSERT_TRUE(plan.has_value()) << seed;
        EXPECT_EQ(plan->kind, PlanKind::Strike) << seed;
        EXPECT_EQ(plan->element, "Death") << seed;
    }
}

}  // namespace
