// The side effects of the four properties, the set-up at creation and the contact report's
// handling of the fired flag, on real elements in a real scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/animator.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/particle_system.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/trail_renderer.hpp"
#include "support/element_arena.hpp"

namespace elements_test {
namespace {

using Kind = cauldron::Recipe::Elements;

// Adds nothing to the arena; it only gives these tests a suite name of their own.
class ElementControllerTest : public ArenaFixture {};

// Looks at the element straight after loading, before a frame is stepped, so what it sees is the
// work of the set-up alone.
TEST_F(ElementControllerTest, SetUpHidesTheBandRoundsItsEndsAndPausesTheChargeEffect) {
    Load(Scene({ElementObject("Fire1", "fire", 0.0f, 0.0f)}));
    const host::Object& fire = Obj("Fire1");
    const auto* band = fire.GetComponent<host::LineRenderer>();
    EXPECT_FALSE(band->enabled);
    EXPECT_EQ(band->numCapVertices, 10);
    EXPECT_TRUE(fire.GetComponent<host::ParticleSystem>()->IsPaused());
    // The controller's handle must refer to the animator on the element's own object, so the
    // addresses are compared.
    EXPECT_EQ(Ctl("Fire1").anim.Get(), fire.GetComponent<host::Animator>());
    // A new element starts as an unfired fire element with no special effect.
    EXPECT_FALSE(Ctl("Fire1").IsFired());
    EXPECT_FALSE(Ctl("Fire1").SpecialEffectActive());
    EXPECT_EQ(Ctl("Fire1").SpecialEffectModifier(), 0);
    EXPECT_EQ(Ctl("Fire1").Element(), Kind::fire);
}

TEST_F(ElementControllerTest, SetUpNamesWhatTheTemplateLacks) {
    json bare = ElementObject("Bare", "fire", 0.0f, 0.0f);
    // Replaces the whole component list, leaving the controller alone on its object so that each
    // of its lookups fails.
    bare["components"] = json::array({{{"type", "ElementController"}}});
    Load(Scene({bare}));
    // All missing components are gathered into one message, and loading carries on: the error ends
    // up in the trace and is not thrown at the test.
    ASSERT_EQ(loadTrace.size(), 1u);
    EXPECT_EQ(loadTrace[0],
              "Error in ElementController.Awake on Bare: the element \"Bare\" lacks RigidBody2D, "
              "LineRenderer, TrailRenderer, ParticleSystem, Animator; the element template needs "
              "them on its own object");
}

TEST_F(ElementControllerTest, FiredFlagShowsAndHidesTheTrail) {
    Load(Scene({ElementObject("Fire1", "fire", 0.0f, 0.0f)}));
    // The component is switched on and off, never replaced, so this one pointer serves for the
    // whole test.
    const auto* trail = Obj("Fire1").GetComponent<host::TrailRenderer>();
    ASSERT_FALSE(trail->enabled);
    EXPECT_FALSE(trail->Updating()) << "a lying element's trail costs a frame nothing";
    Ctl("Fire1").SetIsFired(true);
    EXPECT_TRUE(Ctl("Fire1").IsFired());
    EXPECT_TRUE(trail->enabled);
    // Three frames in flight must give exactly three recorded points.
    Step(3);
    EXPECT_EQ(trail->Points().size(), 3u) << "in flight the trail records a point a frame";
    Ctl("Fire1").SetIsFired(false);
    EXPECT_FALSE(Ctl("Fire1").IsFired());
    EXPECT_FALSE(trail->enabled);
    EXPECT_FALSE(trail->Updating());
}

TEST_F(ElementControllerTest, KindChangePlaysTheStateAndStepsTheScale) {
    Load(Scene({ElementObject("E", "fire", 0.0f, 0.0f)}));
    // Inside this test the name hides the fixture's Step function, so frames cannot be stepped
    // here by its plain name.
    struct Step {
        Kind kind;
        std::string state;
        float scale;  // after the write, from 0.9
    };
    // Each write steps relative to the current scale: products grow, base kinds shrink.
    const std::vector<Step> steps = {
        {Kind::death, "Death", 1.0f}, {Kind::shield, "Shield", 1.1f},
        {Kind::shit, "Shit", 1.2f},   {Kind::energy, "Energy", 1.3f},
        {Kind::ice, "Ice", 1.4f},     {Kind::air, "Air", 1.5f},
        {Kind::fire, "Fire", 1.4f},   {Kind::water, "Water", 1.3f},
        {Kind::earth, "Earth", 1.2f},
    };
    // The scale carries over from one row to the next: 0.9 rises by 0.1 for each of the six
    // products to 1.5, then falls by 0.1 for each of the three base kinds to 1.2. Reordering or
    // removing a row changes the expected scale of those after it.
    for (const Step& s : steps) {
        Ctl("E").SetElement(s.kind);
        EXPECT_EQ(Ctl("E").Element(), s.kind);
        EXPECT_EQ(Ctl("E").anim->CurrentState(), s.state);
        const host::Vec3 scale = Obj("E").LocalScale();
        EXPECT_NEAR(scale.x, s.scale, 1e-5f) << s.state;
        EXPECT_NEAR(scale.y, s.scale, 1e-5f) << s.state;
        EXPECT_NEAR(scale.z, s.scale, 1e-5f) << s.state;
    }
    // An animator asked for a state it lacks would log this text, so the count shows that the
    // template has a state for each kind.
    EXPECT_EQ(CountTrace("has no state"), 0);
}

TEST_F(ElementControllerTest, EnergyGrowsGainsMassAndSparklesOnEveryModifierWrite) {
    Load(Scene({ElementObject("Energy1", "energy", 0.0f, 0.0f)}));
    cauldron::ElementController& energy = Ctl("Energy1");
    // The kind comes from the scene and is not written again, so the scale starts at 0.9. One
    // write adds 0.1 to the scale and 1 to the mass, giving 1.0 and 2.
    energy.SetSpecialEffectModifier(1);
    EXPECT_EQ(energy.SpecialEffectModifier(), 1);
    EXPECT_NEAR(Obj("Energy1").LocalScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Body("Energy1").Mass(), 2.0f, 1e-5f);
    EXPECT_TRUE(Obj("Energy1").GetComponent<host::ParticleSystem>()->IsPlaying());
    // The growth happens once per write, whatever the value written.
    energy.SetSpecialEffectModifier(1);
    EXPECT_NEAR(Obj("Energy1").LocalScale().y, 1.1f, 1e-5f);
    EXPECT_NEAR(Body("Energy1").Mass(), 3.0f, 1e-5f);
}

TEST_F(ElementControllerTest, ModifierOnOtherKindsOnlyStoresTheNumber) {
    Load(Scene({ElementObject("Water1", "water", 0.0f, 0.0f)}));
    // The value 4 would show if growth depended on it. For water the scale stays at 0.9, the mass
    // at 1 and the particles stay off.
    Ctl("Water1").SetSpecialEffectModifier(4);
    EXPECT_EQ(Ctl("Water1").SpecialEffectModifier(), 4);
    EXPECT_NEAR(Obj("Water1").LocalScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(Body("Water1").Mass(), 1.0f, 1e-5f);
    EXPECT_FALSE(Obj("Water1").GetComponent<host::ParticleSystem>()->IsPlaying());
}

TEST_F(ElementControllerTest, IceFreezesStaticAndStaysStaticWhenTheFlagIsCleared) {
    Load(Scene({ElementObject("Ice1", "ice", 0.0f, 0.0f)}));
    // Given some speed first, so that the final position shows the freeze: a body still moving at
    // 3 units per second would cover about half a unit in the ten steps.
    Body("Ice1").SetVelocity({3.0f, 0.0f});
    Ctl("Ice1").SetSpecialEffectActive(true);
    EXPECT_EQ(Body("Ice1").Type(), host::RigidBody2D::BodyType::Static);
    // Clearing the flag undoes only the flag. The body type is set on activation and is not
    // restored.
    Ctl("Ice1").SetSpecialEffectActive(false);
    EXPECT_FALSE(Ctl("Ice1").SpecialEffectActive());
    EXPECT_EQ(Body("Ice1").Type(), host::RigidBody2D::BodyType::Static);
    Step(10);
    EXPECT_EQ(Obj("Ice1").Position(), (host::Vec3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ElementControllerTest, AFrozenWallTakesTheWallLookWhereTheSceneGivesOne) {
    // Runs once with the wall look and once without it. The scene is loaded anew each time, so the
    // freeze and the added state of the first round do not reach the second.
    for (const bool sceneHasWallLook : {true, false}) {
        Load(Scene({ElementObject("Ice1", "ice", 0.0f, 0.0f)}));
        // Fetched again in each round, because a reference into the previous scene would no longer
        // be valid.
        auto& anim = *Obj("Ice1").GetComponent<host::Animator>();
        if (sceneHasWallLook) {
            host::SpriteRef wall;
            wall.name = "ice_wall";
            // The state name has to be "IceWall", the one asked for on freezing. The sprite's name
            // differs from it, so the state and the picture can be checked apart.
            anim.states.push_back({"IceWall", wall});
        }
        // A reference on purpose: after the freeze it reads the renderer's current sprite name,
        // while the two strings below are copies of the values before it.
        const auto& sprite = Obj("Ice1").GetComponent<host::SpriteRenderer>()->sprite.name;
        const std::string stateBefore = anim.CurrentState();
        const std::string spriteBefore = sprite;
        Ctl("Ice1").SetSpecialEffectActive(true);
        EXPECT_EQ(anim.CurrentState(), sceneHasWallLook ? "IceWall" : stateBefore);
        EXPECT_EQ(sprite, sceneHasWallLook ? "ice_wall" : spriteBefore);
        // A scene without the look is not an error: nothing is logged.
        EXPECT_TRUE(trace.empty()) << trace.front();
    }
}

TEST_F(ElementControllerTest, ActivatingOtherKindsOnlyStoresTheFlag) {
    Load(Scene({ElementObject("Earth1", "earth", 0.0f, 0.0f),
                ElementObject("Water1", "water", 1.5f, 0.0f)}));
    // Water1 lies 1.5 units away, inside the reach that air would have, so a push started by the
    // wrong kind would move it.
    Ctl("Earth1").SetSpecialEffectActive(true);
    EXPECT_TRUE(Ctl("Earth1").SpecialEffectActive());
    EXPECT_EQ(Body("Earth1").Type(), host::RigidBody2D::BodyType::Dynamic);
    Step(1);
    // An exact zero is right here, since a body that nothing has touched gains no speed at all.
    EXPECT_EQ(Body("Water1").Velocity(), (host::Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(trace.empty());
}

TEST_F(ElementControllerTest, AirPushReachesElementsUpToFiveUnitsAndCountsItself) {
    // Edge sits exactly 5.0 from the air element (3-4-5), Far 5.01 away.
    Load(Scene(
        {ElementObject("Air1", "air", 0.0f, 0.0f), ElementObject("Near", "fire", -1.5f, 0.0f),
         ElementObject("Edge", "water", 3.0f, 4.0f), ElementObject("Far", "earth", 5.01f, 0.0f)}));
    Ctl("Air1").SetElement(Kind::air);
    Ctl("Air1").SetSpecialEffectActive(true);
    // The count covers Air1, Near and Edge. Far is outside by 0.01, and Edge shows that the limit
    // itself is included.
    ASSERT_EQ(trace, (std::vector<std::string>{"3"}));
    // The push is given as a force, which turns into velocity only when the physics steps.
    Step(1);
    const host::Vec2 edge = Body("Edge").Velocity();
    const host::Vec2 near = Body("Near").Velocity();
    // A force of 400 on a body of mass 1 for one 1/60 s step (less a little damping).
    EXPECT_NEAR(edge.Magnitude(), 400.0f / 60.0f, 0.2f);
    // The push points from the air towards the element: (3, 4) divided by 5 is (0.6, 0.8). Near
    // gets the same speed of about 6.67 from 1.5 units away, so distance does not weaken it.
    EXPECT_NEAR(edge.x / edge.Magnitude(), 0.6f, 1e-3f);
    EXPECT_NEAR(edge.y / edge.Magnitude(), 0.8f, 1e-3f);
    EXPECT_NEAR(near.x, -400.0f / 60.0f, 0.2f);
    EXPECT_NEAR(near.y, 0.0f, 1e-4f);
    EXPECT_EQ(Body("Far").Velocity(), (host::Vec2{0.0f, 0.0f}));
    // The air element is counted but does not push itself.
    EXPECT_EQ(Body("Air1").Velocity(), (host::Vec2{0.0f, 0.0f}));
    // A force acts for one step only: the pushed bodies coast (slowed by damping) afterwards.
    Step(1);
    EXPECT_LT(Body("Edge").Velocity().Magnitude(), edge.Magnitude());
}

TEST_F(ElementControllerTest, RecordOfANonElementCarriesNoElementState) {
    Load(Scene({}));
    // Takes any object, not just elements, which is how a contact with a goal or a wall gets its
    // record.
    const cauldron::Collision goal = cauldron::ElementController::SnapshotOf(Obj("GoalP1"));
    EXPECT_EQ(goal.Id(), Obj("GoalP1").Id());
    EXPECT_EQ(goal.Name(), "GoalP1");
    EXPECT_EQ(goal.Tag(), "Goal");
    EXPECT_EQ(goal.Pos(), (host::Vec3{-8.4f, 0.0f, 0.0f}));
    EXPECT_FALSE(goal.IsFired());
    EXPECT_EQ(goal.Element(), Kind::none);
    EXPECT_FALSE(goal.SpecialEffectActive());
    EXPECT_EQ(goal.SpecialEffectModifier(), 0);
    // The side is filled in only for goals. For any other object it stays empty, as the wall at
    // the end shows.
    EXPECT_EQ(goal.GoalSide(), cauldron::Side::player1);
    EXPECT_EQ(cauldron::ElementController::SnapshotOf(Obj("GoalP2")).GoalSide(),
              cauldron::Side::player2);
    EXPECT_EQ(cauldron::ElementController::SnapshotOf(Obj("WallBottom")).GoalSide(), std::nullopt);
}

TEST_F(ElementControllerTest, RecordIsASnapshot) {
    Load(Scene({ElementObject("Energy1", "energy", 1.0f, 2.0f)}));
    Ctl("Energy1").SetIsFired(true);
    Ctl("Energy1").SetSpecialEffectModifier(2);
    // Holds values, not links to the element. Rules and effects can therefore rely on the state at
    // the moment of contact even after the element has changed.
    const cauldron::Collision before = Ctl("Energy1").Snapshot();
    Ctl("Energy1").SetIsFired(false);
    // Energy grows on this write, but the record taken earlier must keep its 2.
    Ctl("Energy1").SetSpecialEffectModifier(5);
    EXPECT_TRUE(before.IsFired());
    EXPECT_EQ(before.SpecialEffectModifier(), 2);
    EXPECT_EQ(before.Element(), Kind::energy);
    EXPECT_EQ(before.Pos(), (host::Vec3{1.0f, 2.0f, 0.0f}));
}

TEST_F(ElementControllerTest, AnObjectTaggedWithoutItsComponentIsAClearError) {
    // For both tags the record needs a component of the matching type: the controller for an
    // element, the Goal component for a goal.
    const struct {
        const char* tag;
        const char* says;
    } cases[] = {{"Element", "\"Impostor\" is tagged \"Element\" but has no ElementController"},
                 {"Goal", "\"Impostor\" is tagged \"Goal\" but has no Goal component"}};
    for (const auto& c : cases) {
        // Loaded again for each tag, so that only one object is called "Impostor".
        Load(Scene({ElementObject("Fire1", "fire", 0.0f, 0.0f)}));
        // The new object gets a tag and nothing else, which is the mismatch under test.
        host::Object& odd = engine->CreateObject("Impostor");
        odd.tag = c.tag;
        try {
            // Called directly, the report lets the exception through to the test; in a contact
            // from the physics it would end up as a line in the trace.
            Report("Fire1", "Impostor");
            // Does not return, unlike FAIL, so the second tag is still tried if the first one
            // raises no error.
            ADD_FAILURE() << "expected an error for the tag " << c.tag;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(ElementControllerTest, FiredElementLosesItsFlagAtItsFirstContactEvenWithAWall) {
    // Fire1 is launched onto the wall below; only then does it roll into Water1.
    Load(Scene({ElementObject("Fire1", "fire", -3.0f, -4.0f),
                ElementObject("Water1", "water", 3.0f, -4.2f)}));
    Ctl("Fire1").SetIsFired(true);
    Body("Fire1").SetVelocity({0.0f, -3.0f});
    // Stops at the first frame in which the flag is gone, or gives up after 60 frames, which the
    // assertion below tells apart.
    for (int i = 0; i < 60 && Ctl("Fire1").IsFired(); ++i) {
        Step(1);
    }
    ASSERT_FALSE(Ctl("Fire1").IsFired()) << "the fire element never touched the wall";
    EXPECT_FALSE(Obj("Fire1").GetComponent<host::TrailRenderer>()->enabled);
    EXPECT_TRUE(trace.empty()) << "a base element against a wall matches no rule";
    // The elements are about 6 units apart, so at 8 units per second they need about 45 frames,
    // and the 90 below leave room for friction and damping.
    Body("Fire1").SetVelocity({8.0f, 0.0f});
    Step(90);
    // Neither element is fired by then, so their meeting crafts nothing and both stay registered.
    EXPECT_EQ(CountTrace("Craft"), 0);
    EXPECT_EQ(Registry(), (std::vector<std::string>{"Fire1", "Water1"}));
}

}  // namespace
}  // namespace elements_test
