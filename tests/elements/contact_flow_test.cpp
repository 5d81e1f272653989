// Contacts as the physics delivers them: launched elements meeting lying ones, walls, goals and
// barriers, with both reports of every element-element contact.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/element_arena.hpp"

namespace elements_test {
namespace {

using Kind = cauldron::Recipe::Elements;
using Lines = std::vector<std::string>;

// Compares whole lines, so counting "Death" leaves out "burst BurstDeath".
long Count(const Lines& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

// Adds only the launch to the shared arena; the contacts themselves come from stepping the
// physics.
class ContactFlow : public ArenaFixture {
  protected:
    /// Launches `name` like a slingshot release: velocity set, fired flag on.
    void Launch(const std::string& name, host::Vec2 velocity) {
        Body(name).SetVelocity(velocity);
        // The flag matters as much as the speed: two base elements that meet with neither one
        // fired match no rule.
        Ctl(name).SetIsFired(true);
    }
};

TEST_F(ContactFlow, LaunchedFireIntoLyingWaterCraftsOnceAndTheProductComesNextFrame) {
    // Fire is created first, so it has the smaller id: its own report crafts.
    Load(Scene({ElementObject("Fire1", "fire", -3.0f, 0.0f),
                ElementObject("Water1", "water", 0.0f, 0.0f)}));
    // The gap of 3 units at 12 units per second takes at most about 15 frames, so the limit of 60
    // below is generous.
    Launch("Fire1", {12.0f, 0.0f});
    host::Vec3 firePos;
    host::Vec3 waterPos;
    // A negative index means the line has not been written yet. The positions are read before each
    // step, so after the loop they hold the state at the start of the crafting frame, when both
    // elements still existed.
    for (int i = 0; i < 60 && IndexOf("Craft") < 0; ++i) {
        firePos = Obj("Fire1").Position();
        waterPos = Obj("Water1").Position();
        Step(1);
    }
    const int craft = IndexOf("Craft");
    // Must be fatal, because a negative index cast to size_t below would read far outside the
    // vector.
    ASSERT_GE(craft, 0) << "the fire never reached the water";
    EXPECT_EQ(trace, (Lines{"burst BurstSparkle", "sound Sparkles", "Craft"}));
    // traceFrames runs parallel to trace: the same index gives the frame in which that line was
    // written.
    const long craftFrame = traceFrames[static_cast<std::size_t>(craft)];
    // Both are gone at the end of the crafting frame; the product is not there yet.
    EXPECT_EQ(Registry(), Lines{});
    EXPECT_EQ(CountLive("Element0"), 0);
    Step(1);
    ASSERT_EQ(CountLive("Element0"), 1);
    const long placedFrame = engine->Frame() - 1;  // the frame just run
    EXPECT_EQ(placedFrame, craftFrame + 1);
    EXPECT_EQ(Registry(), Lines{"Element0"});
    EXPECT_EQ(Ctl("Element0").Element(), Kind::air);
    // The midpoint of the two origins as the physics step left them before the contact report.
    const host::Vec3 product = Obj("Element0").Position();
    // The midpoint has to lie right of the fire and left of the water. The extra 0.5 allows for
    // the water being knocked along in the physics step.
    EXPECT_GT(product.x, firePos.x);
    EXPECT_LT(product.x, waterPos.x + 0.5f);
    EXPECT_NEAR(product.y, 0.0f, 1e-4f);
    EXPECT_FALSE(Ctl("Element0").IsFired());
    // Further frames would show a second craft if the water's own report, or the new element,
    // started one.
    Step(30);
    EXPECT_EQ(Count(trace, "Craft"), 1);
}

TEST_F(ContactFlow, TwoLyingBaseElementsThatTouchDoNothing) {
    Load(Scene({ElementObject("Earth1", "earth", -2.0f, 0.0f),
                ElementObject("Fire1", "fire", 0.0f, 0.0f)}));
    // Only the velocity is set, not the fired flag, so the bodies collide while no rule applies.
    Body("Earth1").SetVelocity({5.0f, 0.0f});
    Step(60);
    EXPECT_EQ(trace, Lines{});
    EXPECT_EQ(Registry(), (Lines{"Earth1", "Fire1"}));
    EXPECT_LT(Obj("Earth1").Position().x, Obj("Fire1").Position().x);
    // Fire1 started at rest, so its motion proves the contact took place; without that the empty
    // trace would show nothing.
    EXPECT_GT(Body("Fire1").Velocity().x, 0.0f) << "they met";
}

TEST_F(ContactFlow, IceFreezesWhereItFirstTouchesAndLaunchedFireBreaksTheWall) {
    Load(Scene(
        {ElementObject("Ice1", "ice", 0.0f, -2.0f), ElementObject("Fire1", "fire", -4.0f, -4.0f)}));
    // The element is ice already. Writing the kind again runs the side effects of a kind change,
    // among them the step in scale.
    Ctl("Ice1").SetElement(Kind::ice);
    Launch("Ice1", {0.0f, -8.0f});
    ASSERT_TRUE(StepUntil("Ice Wall Created", 60));
    EXPECT_EQ(trace, (Lines{"sound Bounce_Ice", "burst BurstSnow", "Ice Wall Created"}));
    const host::Vec3 frozen = Obj("Ice1").Position();
    EXPECT_LT(frozen.y, -3.5f) << "it froze on the wall";
    Step(30);
    // Compared exactly, since a static body must not drift at all.
    EXPECT_EQ(Obj("Ice1").Position(), frozen);
    trace.clear();
    Launch("Fire1", {10.0f, 0.0f});
    // Puts the fire 4 units to the left at the height where the ice froze, so that its level
    // flight hits the wall.
    Body("Fire1").GetObject().SetPosition({-4.0f, frozen.y, 0.0f});
    ASSERT_TRUE(StepUntil("Ice Wall Destroy", 60)) << ::testing::PrintToString(trace);
    // The wall's own report of the fire stays silent; the fire's breaks it.
    EXPECT_EQ(Count(trace, "Ice Wall Collision"), 0);
    EXPECT_EQ(Count(trace, "sound Breaking_Ice"), 1);
    // Breaking the wall uses up the fire as well as the ice.
    EXPECT_EQ(Registry(), Lines{});
}

TEST_F(ContactFlow, LaunchedWaterBouncesOffAnIceWallWithTheWallsSound) {
    Load(Scene(
        {ElementObject("Ice1", "ice", 0.0f, 0.0f), ElementObject("Water1", "water", -3.0f, 0.0f)}));
    Ctl("Ice1").SetElement(Kind::ice);
    // Freezes the ice by name instead of by a contact, so that the trace is still empty when the
    // water arrives and can be compared whole.
    cauldron::ElementRegistry::Instance->ActivateSpecialEffect("Ice1");
    Launch("Water1", {8.0f, 0.0f});
    ASSERT_TRUE(StepUntil("Ice Wall Collision", 60));
    EXPECT_EQ(trace, (Lines{"sound Bounce_Ice", "burst BurstSnow", "Ice Wall Collision"}));
    Step(2);
    EXPECT_LT(Body("Water1").Velocity().x, 0.0f) << "the water bounced back";
    // The water's own report matches no rule, yet it still clears the flag.
    EXPECT_FALSE(Ctl("Water1").IsFired());
}

TEST_F(ContactFlow, LaunchedAirThatFirstTouchesABarrierOnlyBouncesAndNeverBlows) {
    Load(Scene(
        {ElementObject("Air1", "air", 4.0f, 0.0f), ElementObject("Fire1", "fire", 2.0f, 3.0f)}));
    Ctl("Air1").SetElement(Kind::air);
    cauldron::ManagerColliders::Instance->ActivateBarrier(false);
    Launch("Air1", {8.0f, 0.0f});
    ASSERT_TRUE(StepUntil("Shield Repel", 60));
    // Long enough for later contacts with other walls. The first contact has already cleared the
    // fired flag, and without it air does not blow.
    Step(120);
    EXPECT_EQ(Count(trace, "Blow"), 0);
    // The air may reach the barrier more than once, so the counts are compared with each other and
    // not with a fixed number.
    EXPECT_EQ(Count(trace, "sound Bounce_Shield"), Count(trace, "Shield Repel"));
    EXPECT_EQ(Registry(), (Lines{"Air1", "Fire1"}));
}

TEST_F(ContactFlow, LaunchedAirBlowsAtItsFirstContactEvenWithAWall) {
    Load(Scene({ElementObject("Air1", "air", 0.0f, -3.0f),
                ElementObject("Fire1", "fire", 2.0f, -3.0f),
                ElementObject("Water1", "water", -6.0f, 4.0f)}));
    Ctl("Air1").SetElement(Kind::air);
    Launch("Air1", {0.0f, -8.0f});
    ASSERT_TRUE(StepUntil("Blow", 60));
    // The "2" is the number of elements in reach, the air itself included. Fire1 is about 2 units
    // away and counts; Water1 is about 9 units away and does not.
    EXPECT_EQ(trace, (Lines{"2", "burst BurstAir", "sound Wind", "Blow"}));
    // The push is a force, so it shows in the velocity only after the next physics step.
    Step(1);
    EXPECT_GT(Body("Fire1").Velocity().x, 3.0f) << "the fire was pushed away";
    EXPECT_EQ(Body("Water1").Velocity(), (host::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(Registry(), (Lines{"Fire1", "Water1"}));
}

TEST_F(ContactFlow, DeathIntoTheGoalDamagesItsPlayerAndOnAnotherElementDoesNothing) {
    Load(Scene({ElementObject("Death1", "death", -4.0f, 3.0f),
                ElementObject("Earth1", "earth", -2.0f, 3.0f)}));
    Ctl("Death1").SetElement(Kind::death);
    Launch("Death1", {6.0f, 0.0f});
    Step(60);
    EXPECT_EQ(trace, Lines{}) << "death against an element matches nothing";
    // Moved to the left side, where the goal belongs to player 1, which is why DamageP1 is the
    // score that rises.
    Body("Death1").GetObject().SetPosition({-6.0f, 0.5f, 0.0f});
    Launch("Death1", {-6.0f, 0.0f});
    ASSERT_TRUE(StepUntil("Death", 60));
    EXPECT_EQ(trace, (Lines{"burst BurstDeath", "sound Explosion", "Death"}));
    EXPECT_EQ(cauldron::ManagerScore::Instance->DamageP1(), 1);
    EXPECT_EQ(cauldron::ManagerScore::Instance->DamageP2(), 0);
    EXPECT_EQ(Registry(), Lines{"Earth1"});
}

TEST_F(ContactFlow, EnergyChargedByLaunchedElementsDamagesByItsCharge) {
    Load(Scene({ElementObject("Energy1", "energy", 5.0f, 3.0f),
                ElementObject("Fire1", "fire", 2.0f, 3.0f),
                ElementObject("Water1", "water", 5.0f, 0.5f)}));
    // The kind change steps the scale from 0.9 to 1.0, the starting width for the two charges
    // checked below.
    Ctl("Energy1").SetElement(Kind::energy);
    Launch("Fire1", {8.0f, 0.0f});
    ASSERT_TRUE(StepUntil("Energy Charge", 60));
    // The absorbed fire knocked the energy element along; aim the second shot where it is now.
    Step(1);
    // Stopped so that the position read next still holds when the water arrives from 2.5 units
    // below.
    Body("Energy1").SetVelocity({0.0f, 0.0f});
    const host::Vec3 at = Obj("Energy1").Position();
    Obj("Water1").SetPosition({at.x, at.y - 2.5f, 0.0f});
    Launch("Water1", {0.0f, 8.0f});
    // Runs a fixed number of frames because the trace already holds one "Energy Charge" line; the
    // count below tells whether the second came.
    Step(60);
    EXPECT_EQ(Count(trace, "Energy Charge"), 2);
    EXPECT_EQ(Registry(), Lines{"Energy1"});
    EXPECT_EQ(Ctl("Energy1").SpecialEffectModifier(), 2);
    // Two charges on a 1.0 energy element: 1.2 wide, mass 3.
    EXPECT_NEAR(Obj("Energy1").LocalScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(Body("Energy1").Mass(), 3.0f, 1e-5f);
    trace.clear();
    Body("Energy1").GetObject().SetPosition({7.0f, 2.0f, 0.0f});
    Body("Energy1").SetVelocity({3.0f, -3.0f});
    ASSERT_TRUE(StepUntil("Energy Damage", 60)) << ::testing::PrintToString(trace);
    // The damage equals the modifier, 2 for two charges, and the goal on the right belongs to
    // player 2.
    EXPECT_EQ(cauldron::ManagerScore::Instance->DamageP2(), 2);
    EXPECT_EQ(Registry(), Lines{});
}

}  // namespace
}  // namespace elements_test
