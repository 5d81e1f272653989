// The thirteen effects, each reached through a real contact report: the sounds, bursts, rule
// lines and registry changes in the order they happen, and what they leave behind.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/render/particle_system.hpp"
#include "support/case_name.hpp"
#include "support/element_arena.hpp"

namespace elements_test {
namespace {

using Kind = cauldron::Recipe::Elements;
using Lines = std::vector<std::string>;

// One row of the effect table. The rows are brace-initialised by position, so a field inserted in
// the middle shifts the values after it in the existing rows.
struct EffectCase {
    std::string what;
    std::vector<json> elements;
    // May be nullptr, which skips the step. Whatever it writes to the trace is thrown away before
    // the report, so it may activate effects or barriers freely.
    std::function<void(ArenaFixture&)> before;  // state the contact needs (fired, charged, ...)
    std::string reporter;
    std::string partner;
    // Compared as a whole list, so an extra, missing or reordered line fails the case.
    Lines expected;                            // the trace of the one report
    Lines registryAfter;                       // registry names once the report is done
    std::function<void(ArenaFixture&)> after;  // further checks
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter,
// so a failing row is identified by its sentence instead of a byte dump.
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.what;
}

// A suite of its own on top of the shared fixture, because the plain TEST_F tests below take no
// parameter.
class Effects : public ArenaFixture, public ::testing::WithParamInterface<EffectCase> {};

// Reads Instance afresh at every call, so no reference to the manager of an earlier scene is kept.
// A scene has to be loaded before the first call.
cauldron::ManagerScore& Score() {
    return *cauldron::ManagerScore::Instance;
}

void Fire(ArenaFixture& f, const std::string& name) {
    f.Ctl(name).SetIsFired(true);
}

// Adds the charges one by one and activates the effect once at the end. With times = 3 the
// modifier is raised three times, which the goal case below sees as 3 damage.
void Charge(ArenaFixture& f, const std::string& name, int times) {
    for (int i = 0; i < times; ++i) {
        cauldron::ElementRegistry::Instance->ModifySpecialEffect(name, 1);
    }
    // Raising the modifier and activating are separate registry calls here, so a charged element
    // is set up by making both.
    cauldron::ElementRegistry::Instance->ActivateSpecialEffect(name);
    (void)f;
}

// Returns the first match that is not already marked for destruction, since a removed object can
// still be in the engine's list. Having no match throws, so a missing burst fails the test instead
// of yielding a default position that might happen to compare equal.
host::Vec3 PositionOf(ArenaFixture& f, const std::string& name) {
    for (const host::Object* o : f.engine->Objects()) {
        if (o->name == name && !o->IsDestroyRequested()) {
            return o->Position();
        }
    }
    throw std::runtime_error("no live " + name);
}

TEST_P(Effects, CallsInOrder) {
    const EffectCase& c = GetParam();
    Load(Scene(c.elements));
    if (c.before) {
        // Has to follow Load, because the callbacks look up controllers and manager instances that
        // belong to the loaded scene.
        c.before(*this);
    }
    // Drops anything the setup logged, so the expected lines cover the one report alone.
    trace.clear();
    // Load-time lines are held apart from trace, so the clear above does not hide them. This is an
    // ASSERT because a contact during loading could already have changed the state that the rest
    // of the case relies on.
    ASSERT_EQ(loadTrace, Lines{}) << "the scene must not start with contacts";
    Report(c.reporter, c.partner);
    EXPECT_EQ(trace, c.expected);
    // Read before any further frame, so it shows what the report itself removed. A crafted product
    // is not yet registered at this point.
    EXPECT_EQ(Registry(), c.registryAfter);
    if (c.after) {
        c.after(*this);
    }
}

// Each row lists just the elements it needs; the goals, barriers and walls named as partners come
// with the arena scene. A nullptr stands for a setup or a further check that the row does without.
INSTANTIATE_TEST_SUITE_P(
    Recipe, Effects,
    ::testing::Values(
        EffectCase{"Craft: fired fire and water make air at the midpoint on the next frame",
                   {ElementObject("Fire1", "fire", -1.0f, 0.0f),
                    ElementObject("Water1", "water", 0.0f, 1.0f)},
                   [](ArenaFixture& f) { Fire(f, "Fire1"); },
                   "Fire1",
                   "Water1",
                   {"burst BurstSparkle", "sound Sparkles", "Craft"},
                   {},
                   [](ArenaFixture& f) {
                       ArenaFixture& e = f;
                       // Midpoint of the two ingredients: x = (-1 + 0) / 2 = -0.5 and y = (0 + 1)
                       // / 2 = 0.5.
                       EXPECT_EQ(PositionOf(f, "BurstSparkle"), (host::Vec3{-0.5f, 0.5f, 0.0f}));
                       // Both ingredients stop counting as live within the report, before the
                       // engine takes a step.
                       EXPECT_EQ(e.CountLive("Fire1") + e.CountLive("Water1"), 0);
                       // The product is not there during the craft, only when the spawner resumes.
                       EXPECT_EQ(e.CountLive("Element0"), 0);
                       // Called between frames, the report belongs to the coming frame; its
                       // product is placed in the frame after that (the real-physics test
                       // checks the frame numbers).
                       e.Step(2);
                       // An ASSERT, because the lines below look the product up by name and mean
                       // nothing without it.
                       ASSERT_EQ(e.CountLive("Element0"), 1);
                       EXPECT_EQ(e.Ctl("Element0").Element(), Kind::air);
                       // The product appears at the spot where the sparkle was, although both
                       // ingredients are gone by the time it is placed.
                       EXPECT_EQ(e.Obj("Element0").Position(), (host::Vec3{-0.5f, 0.5f, 0.0f}));
                       EXPECT_EQ(e.CountLive("Bubbles"), 0);
                       // One entry, the product: the ingredients have left the registry and the
                       // new element has joined it.
                       EXPECT_EQ(cauldron::ElementRegistry::Instance->elements.size(), 1u);
                   }},
        EffectCase{"Craft: a pair no recipe lists makes nothing but still logs",
                   {ElementObject("Fire1", "fire", -1.0f, 0.0f),
                    ElementObject("Water1", "water", 0.0f, 1.0f)},
                   [](ArenaFixture&) { cauldron::ManagerRecipe::Instance->recipes.clear(); },
                   "Water1",
                   "Fire1",
                   {},
                   {"Fire1", "Water1"},
                   nullptr},
        EffectCase{"Death on GoalP1 adds 1 to player 1's damage only",
                   {ElementObject("Death1", "death", -7.5f, 3.0f)},
                   nullptr,
                   "Death1",
                   "GoalP1",
                   {"burst BurstDeath", "sound Explosion", "Death"},
                   {},
                   [](ArenaFixture& f) {
                       // The damage is booked to the side whose goal was touched, so both counters
                       // are checked to catch swapped sides.
                       EXPECT_EQ(Score().DamageP1(), 1);
                       EXPECT_EQ(Score().DamageP2(), 0);
                       // This is the midpoint between the element at (-7.5, 3) and a goal centred
                       // at (-8.4, 0): x = -15.9 / 2 = -7.95 and y = 3 / 2 = 1.5.
                       EXPECT_EQ(PositionOf(f, "BurstDeath"), (host::Vec3{-7.95f, 1.5f, 0.0f}));
                   }},
        EffectCase{"Death on GoalP2 adds 1 to player 2's damage",
                   {ElementObject("Death1", "death", 7.5f, 3.0f)},
                   nullptr,
                   "Death1",
                   "GoalP2",
                   {"burst BurstDeath", "sound Explosion", "Death"},
                   {},
                   [](ArenaFixture&) {
                       EXPECT_EQ(Score().DamageP1(), 0);
                       EXPECT_EQ(Score().DamageP2(), 1);
                   }},
        EffectCase{"Ice freezes where it is; the snow is at its own position",
                   {ElementObject("Ice1", "ice", 2.0f, -4.0f)},
                   nullptr,
                   "Ice1",
                   "WallBottom",
                   {"sound Bounce_Ice", "burst BurstSnow", "Ice Wall Created"},
                   {"Ice1"},
                   [](ArenaFixture& f) {
                       // Freezing turns the body static but keeps the element registered, so later
                       // contacts can still find it as a wall.
                       EXPECT_EQ(f.Body("Ice1").Type(), host::RigidBody2D::BodyType::Static);
                       EXPECT_TRUE(f.Ctl("Ice1").SpecialEffectActive());
                       // Exactly the element's own coordinates. A midpoint with the wall, as other
                       // bursts use, would give a different point.
                       EXPECT_EQ(PositionOf(f, "BurstSnow"), (host::Vec3{2.0f, -4.0f, 0.0f}));
                   }},
        EffectCase{"Ice wall bounce: the snow is at the midpoint",
                   {ElementObject("Ice1", "ice", 0.0f, 0.0f),
                    ElementObject("Water1", "water", 1.0f, 0.0f)},
                   [](ArenaFixture&) {
                       // Activating the effect directly makes the ice a wall before the contact.
                       // Without it the report would take the freezing path of the case above and
                       // log a different rule line.
                       cauldron::ElementRegistry::Instance->ActivateSpecialEffect("Ice1");
                   },
                   "Ice1",
                   "Water1",
                   {"sound Bounce_Ice", "burst BurstSnow", "Ice Wall Collision"},
                   {"Ice1", "Water1"},
                   [](ArenaFixture& f) {
                       // Halfway between x = 0 and x = 1, unlike the freezing case, which uses the
                       // ice's own position.
                       EXPECT_EQ(PositionOf(f, "BurstSnow"), (host::Vec3{0.5f, 0.0f, 0.0f}));
                   }},
        EffectCase{
            "Fired fire breaks an ice wall; both go",
            {ElementObject("Fire1", "fire", 0.0f, 0.0f), ElementObject("Ice1", "ice", 1.0f, 0.0f)},
            [](ArenaFixture& f) {
                // Two conditions set this apart from a bounce: the ice must already be a wall and
                // the fire must be in its fired state.
                cauldron::ElementRegistry::Instance->ActivateSpecialEffect("Ice1");
                Fire(f, "Fire1");
            },
            "Fire1",
            "Ice1",
            {"burst BurstSnow", "sound Breaking_Ice", "Ice Wall Destroy"},
            {},
            nullptr},
        EffectCase{"Shield on GoalP2 raises player 2's barrier",
                   {ElementObject("Shield1", "shield", 7.5f, 3.0f)},
                   nullptr,
                   "Shield1",
                   "GoalP2",
                   {"sound ShieldDeploy", "Shield Activate"},
                   {},
                   [](ArenaFixture& f) {
                       EXPECT_TRUE(f.Obj("BarrierP2").ActiveSelf());
                       // The other side is checked too, so raising both barriers would fail.
                       EXPECT_FALSE(f.Obj("BarrierP1").ActiveSelf());
                   }},
        EffectCase{
            "Shield on a goal whose barrier is up leaves it up",
            {ElementObject("Shield1", "shield", -7.5f, 3.0f)},
            [](ArenaFixture&) { cauldron::ManagerColliders::Instance->ActivateBarrier(true); },
            "Shield1",
            "GoalP1",
            {"sound ShieldDeploy", "Shield Activate"},
            {},
            [](ArenaFixture& f) { EXPECT_TRUE(f.Obj("BarrierP1").ActiveSelf()); }},
        EffectCase{
            "A base element bounces off a barrier",
            {ElementObject("Earth1", "earth", 6.5f, 3.0f)},
            [](ArenaFixture&) { cauldron::ManagerColliders::Instance->ActivateBarrier(false); },
            "Earth1",
            "BarrierP2",
            {"sound Bounce_Shield", "Shield Repel"},
            {"Earth1"},
            nullptr},
        EffectCase{
            "Death breaks a barrier and does no damage",
            {ElementObject("Death1", "death", -6.5f, 3.0f)},
            [](ArenaFixture&) { cauldron::ManagerColliders::Instance->ActivateBarrier(true); },
            "Death1",
            "BarrierP1",
            {"sound WoodCrack", "burst BurstShieldBreak", "Shield Deactivate"},
            {},
            [](ArenaFixture& f) {
                // The barrier is switched inactive and not destroyed, so the object can still be
                // looked up by name here.
                EXPECT_FALSE(f.Obj("BarrierP1").ActiveSelf());
                // The barrier takes the hit in place of the goal, so the death element is used up
                // and the score stays at zero.
                EXPECT_EQ(Score().DamageP1(), 0);
                // Midpoint of the element at (-6.5, 3) and a barrier centred at (-7.2, 0): x =
                // -13.7 / 2 = -6.85 and y = 1.5.
                EXPECT_EQ(PositionOf(f, "BurstShieldBreak"), (host::Vec3{-6.85f, 1.5f, 0.0f}));
            }},
        EffectCase{"Charged energy breaks a barrier and loses its charge without damage",
                   {ElementObject("Energy1", "energy", 6.5f, 3.0f)},
                   [](ArenaFixture& f) {
                       // Two charges would be worth damage on an open goal; here they make the
                       // contact break the barrier and must not reach the score.
                       Charge(f, "Energy1", 2);
                       // The argument picks the side: false is player 2's barrier, true is player
                       // 1's, as the death case above uses it.
                       cauldron::ManagerColliders::Instance->ActivateBarrier(false);
                   },
                   "Energy1",
                   "BarrierP2",
                   {"sound WoodCrack", "burst BurstShieldBreak", "Shield Deactivate"},
                   {},
                   [](ArenaFixture& f) {
                       EXPECT_FALSE(f.Obj("BarrierP2").ActiveSelf());
                       EXPECT_EQ(Score().DamageP2(), 0);
                   }},
        EffectCase{
            "Fired air on a goal pushes, counting itself, then blows and goes",
            {ElementObject("Air1", "air", 6.0f, 3.0f), ElementObject("Fire1", "fire", 3.0f, 0.0f),
             ElementObject("Water1", "water", -3.0f, 0.0f)},
            [](ArenaFixture& f) { Fire(f, "Air1"); },
            "Air1",
            "GoalP2",
            {"2", "burst BurstAir", "sound Wind", "Blow"},
            {"Fire1", "Water1"},
            [](ArenaFixture& f) {
                // The burst sits on the air element itself, not at a midpoint with the goal.
                EXPECT_EQ(PositionOf(f, "BurstAir"), (host::Vec3{6.0f, 3.0f, 0.0f}));
                // The push shows up as velocity once the physics has run a frame, so the bodies
                // are read after this step.
                f.engine->Step({});
                // Pushed straight away from the air element, 4.24 units off (down and left).
                const host::Vec2 v = f.Body("Fire1").Velocity();
                // 400 / 60 is about 6.67, the speed that a force of 400 gives a unit mass in a
                // sixtieth of a second. The tolerance of 0.2 leaves room for small losses during
                // the step.
                EXPECT_NEAR(v.Magnitude(), 400.0f / 60.0f, 0.2f);
                // The offset from the air at (6, 3) to the fire at (3, 0) is (-3, -3), so both
                // components must be equal and negative, about -4.71 each.
                EXPECT_NEAR(v.x, v.y, 1e-3f);
                EXPECT_LT(v.x, 0.0f);
                // The water is about 9.49 units away (9 across, 3 down) and is not pushed. That is
                // why the traced count is 2: the air itself and the fire.
                EXPECT_EQ(f.Body("Water1").Velocity(), (host::Vec2{0.0f, 0.0f}));
            }},
        EffectCase{"Shit destroys itself and what it hits",
                   {ElementObject("Shit1", "shit", 0.0f, 0.0f),
                    ElementObject("Earth1", "earth", 0.0f, 1.0f),
                    ElementObject("Fire1", "fire", 4.0f, 0.0f)},
                   nullptr,
                   "Shit1",
                   "Earth1",
                   {"burst BurstShit", "sound Splat", "Shit"},
                   {"Fire1"},
                   [](ArenaFixture& f) {
                       // Midpoint of (0, 0) and (0, 1). The fire four units away stays registered,
                       // which shows that the effect takes the touched element and does not clear
                       // an area.
                       EXPECT_EQ(PositionOf(f, "BurstShit"), (host::Vec3{0.0f, 0.5f, 0.0f}));
                   }},
        EffectCase{"A fired element is absorbed as one charge of the energy element",
                   {ElementObject("Water1", "water", 0.0f, 0.0f),
                    ElementObject("Energy1", "energy", 1.0f, 0.0f)},
                   [](ArenaFixture& f) { Fire(f, "Water1"); },
                   "Water1",
                   "Energy1",
                   {"burst BurstLightning", "sound Electric_Charge", "Energy Charge"},
                   {"Energy1"},
                   [](ArenaFixture& f) {
                       // The charge goes to the partner, not to the reporter: the water reports,
                       // is used up and leaves the registry.
                       const cauldron::ElementController& energy = f.Ctl("Energy1");
                       EXPECT_EQ(energy.SpecialEffectModifier(), 1);
                       // The first charge already activates the effect, with no separate
                       // activation by the test.
                       EXPECT_TRUE(energy.SpecialEffectActive());
                       EXPECT_NEAR(f.Obj("Energy1").LocalScale().x, 1.0f, 1e-5f);
                       // Scale and mass after one charge are compared within 1e-5, since they are
                       // computed floating-point values.
                       EXPECT_NEAR(f.Body("Energy1").Mass(), 2.0f, 1e-5f);
                       // The burst is at the energy element's own position (1, 0); a midpoint with
                       // the water would be (0.5, 0).
                       EXPECT_EQ(PositionOf(f, "BurstLightning"), (host::Vec3{1.0f, 0.0f, 0.0f}));
                   }},
        EffectCase{"Energy charged three times deals 3 to the goal's player",
                   {ElementObject("Energy1", "energy", 7.5f, 3.0f)},
                   [](ArenaFixture& f) { Charge(f, "Energy1", 3); },
                   "Energy1",
                   "GoalP2",
                   {"burst BurstLightningExplosion", "burst BurstDeath", "sound Electric_Explosion",
                    "Energy Damage"},
                   {},
                   [](ArenaFixture&) {
                       // The damage equals the charge count: three modifier steps in Charge give
                       // 3, where a death element gives 1.
                       EXPECT_EQ(Score().DamageP2(), 3);
                       EXPECT_EQ(Score().DamageP1(), 0);
                   }},
        EffectCase{"Any other element on a goal clangs",
                   {ElementObject("Energy1", "energy", -7.5f, 3.0f)},
                   [](ArenaFixture& f) { Fire(f, "Energy1"); },
                   "Energy1",
                   "GoalP1",
                   {"sound Bounce_Metal", "Cauldron Side"},
                   {"Energy1"},
                   [](ArenaFixture&) { EXPECT_EQ(Score().DamageP1(), 0); }}));

// Earth has no goal effect of its own, so it clangs while fired. The flag is already down when
// Report returns, unlike in a meeting of two base elements, where it can outlast the first report.
TEST_F(ArenaFixture, ReportClearsTheReportersFiredFlagAfterTheDispatch) {
    Load(Scene({ElementObject("Earth1", "earth", 7.0f, 3.0f)}));
    Ctl("Earth1").SetIsFired(true);
    Report("Earth1", "GoalP2");
    EXPECT_EQ(trace, (Lines{"sound Bounce_Metal", "Cauldron Side"}));
    EXPECT_FALSE(Ctl("Earth1").IsFired());
}

// Both reports of one meeting of two base elements, in either delivery order and with either
// element launched: exactly one craft, and neither flag survives the meeting.
struct MeetingCase {
    // Also serves as the generated test name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* what;
    const char* launched;
    const char* firstReporter;
};
using test_support::PrintTo;

class MeetingOfBaseElements : public ArenaFixture,
                              public ::testing::WithParamInterface<MeetingCase> {};

TEST_P(MeetingOfBaseElements, CraftsOnceWhicheverReportComesFirst) {
    const MeetingCase& c = GetParam();
    // Fire1 is created first, so it has the smaller id.
    Load(Scene({ElementObject("Fire1", "fire", -0.5f, 3.0f),
                ElementObject("Water1", "water", 0.5f, 3.0f)}));
    // The flag goes on one element alone, so the craft must work whether the reporter or its
    // partner is the launched one.
    Ctl(c.launched).SetIsFired(true);
    const std::string first = c.firstReporter;
    // Derived from the first reporter, so the two calls below cover both directions of the same
    // contact.
    const std::string second = first == "Fire1" ? "Water1" : "Fire1";
    Report(first, second);
    // If Fire1 reported first, the craft is done and this call must not repeat it. If Water1 did,
    // its report left the work to this one, so the trace is the same either way.
    Report(second, first);
    EXPECT_EQ(trace, (Lines{"burst BurstSparkle", "sound Sparkles", "Craft"}));
    // No frame runs between the reports and these lookups, so the controllers of the used-up
    // elements can still be read.
    EXPECT_FALSE(Ctl("Fire1").IsFired());
    EXPECT_FALSE(Ctl("Water1").IsFired());
    // Empty because both ingredients are gone and the product waits for a later frame, which this
    // test never steps to.
    EXPECT_EQ(Registry(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    BothOrders, MeetingOfBaseElements,
    ::testing::Values(MeetingCase{"LaunchedSmallerIdReportsFirst", "Fire1", "Fire1"},
                      MeetingCase{"LaunchedSmallerIdReportsSecond", "Fire1", "Water1"},
                      MeetingCase{"LaunchedLargerIdReportsFirst", "Water1", "Water1"},
                      MeetingCase{"LaunchedLargerIdReportsSecond", "Water1", "Fire1"}),
    [](const ::testing::TestParamInfo<MeetingCase>& info) { return info.param.what; });

TEST_F(ArenaFixture, AMeetingOfBaseElementsWithNoRecipeClearsBothFlags) {
    Load(Scene({ElementObject("Earth1", "earth", -0.5f, 3.0f),
                ElementObject("Earth2", "earth", 0.5f, 3.0f)}));
    // With an empty list no pair can match, so the meeting must end its bookkeeping without making
    // anything.
    cauldron::ManagerRecipe::Instance->recipes.clear();
    Ctl("Earth2").SetIsFired(true);
    Report("Earth2", "Earth1");
    // Earth1 was created first and has the smaller id. Clearing the flag in Earth2's report would
    // hide from Earth1's report that one of the two was launched.
    EXPECT_TRUE(Ctl("Earth2").IsFired()) << "kept for the smaller id's report";
    Report("Earth1", "Earth2");
    EXPECT_EQ(trace, (Lines{"Craft"}));
    // Earth1 is the reporter here, yet the flag of its partner is cleared, so this report cleans
    // up for both elements.
    EXPECT_FALSE(Ctl("Earth2").IsFired());
    EXPECT_EQ(Registry(), (Lines{"Earth1", "Earth2"}));
}

TEST_F(ArenaFixture, EachBurstSpawnerCopiesItsTemplateAtTheExactPosition) {
    Load(Scene({}));
    cauldron::ManagerRecipe& recipes = *cauldron::ManagerRecipe::Instance;
    // Three different coordinates reveal a swapped or dropped axis. They are exact in binary
    // floating point, so the positions can be compared with ==.
    const host::Vec3 at{1.25f, -2.5f, 3.0f};
    // Pointers to members let one loop call the spawners, which works because they share a
    // signature taking a single position.
    const std::vector<std::pair<void (cauldron::ManagerRecipe::*)(host::Vec3), std::string>>
        spawners = {
            {&cauldron::ManagerRecipe::PeDeath, "BurstDeath"},
            {&cauldron::ManagerRecipe::PeShit, "BurstShit"},
            {&cauldron::ManagerRecipe::PeSparkle, "BurstSparkle"},
            {&cauldron::ManagerRecipe::PeShield, "BurstShieldBreak"},
            {&cauldron::ManagerRecipe::PeSnow, "BurstSnow"},
            {&cauldron::ManagerRecipe::PeAir, "BurstAir"},
            {&cauldron::ManagerRecipe::PeLightning, "BurstLightning"},
            {&cauldron::ManagerRecipe::PeLightningExplosion, "BurstLightningExplosion"},
            {&cauldron::ManagerRecipe::PeIceBreak, "BurstSnow"},
        };
    Lines expected;
    for (const auto& [spawner, templ] : spawners) {
        (recipes.*spawner)(at);
        // Built in the same loop as the calls, so the expected order follows the table when a row
        // is added or moved.
        expected.push_back("burst " + templ);
    }
    EXPECT_EQ(trace, expected);
    // Snow and ice break share one template: two copies.
    EXPECT_EQ(CountLive("BurstSnow"), 2);
    for (const host::Object* o : engine->Objects()) {
        // Searching backwards from index 0 can match only at the start, so this is a prefix test
        // that skips the other objects of the arena.
        if (o->name.rfind("Burst", 0) == 0) {
            EXPECT_EQ(o->Position(), at) << o->name;
            // Without a parent, a copy neither moves with another object nor disappears along with
            // it.
            EXPECT_EQ(o->Parent(), nullptr) << o->name;
        }
    }
    // The copies live on by themselves and remove themselves once played out.
    Step(120);
    EXPECT_EQ(CountLive("BurstSnow"), 0);
}

TEST_F(ArenaFixture, AnEmptyBurstTemplateEndsTheReportWithAnErrorNamingTheField) {
    // Replaces the arena's usual manager with one that sets no burst template, which leaves
    // explosionDeath empty.
    json manager = {{"type", "ManagerRecipe"}, {"recipes", json::array()}};
    Load(Scene({ElementObject("Death1", "death", 7.5f, 3.0f)}, manager));
    try {
        Report("Death1", "GoalP2");
        // Records a failure and returns from the test without throwing, so the handler below does
        // not catch it by default.
        FAIL() << "expected an error";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the \"Death\" effect of \"Death1\" (death) touching \"GoalP2\" stopped: "
                  "ManagerRecipe.explosionDeath names no template; give it a burst template "
                  "in the scene");
    }
    // The step before the burst stays done; the sound, the destroy and the rule line do not.
    EXPECT_EQ(cauldron::ManagerScore::Instance->DamageP2(), 1);
    // Still empty because the burst comes before the sound and the rule line, as in the death
    // cases of the table.
    EXPECT_EQ(trace, Lines{});
    EXPECT_EQ(Registry(), Lines{"Death1"});
}

}  // namespace
}  // namespace elements_test

namespace elements_test {
namespace {

// The middle recipe has a single ingredient, and the third repeats the first with its inputs
// swapped. The problems are reported in loadTrace and Load itself still completes.
TEST_F(ArenaFixture, RecipesThatCannotWorkAreReportedAtLoad) {
    json manager = {{"type", "ManagerRecipe"},
                    {"recipes", json::array({
                                    {{"input", {"fire", "water"}}, {"output", "air"}},
                                    {{"input", {"earth"}}, {"output", "shield"}},
                                    {{"input", {"water", "fire"}}, {"output", "ice"}},
                                })}};
    Load(Scene({}, manager));
    EXPECT_EQ(
        loadTrace,
        (std::vector<std::string>{
            "ManagerRecipe on \"ManagerRecipe\": recipes[1] lists 1 input(s); a recipe needs two "
            "ingredients, so it never matches",
            "ManagerRecipe on \"ManagerRecipe\": recipes[0] and recipes[2] both match water + "
            "fire; keep one recipe per pair of kinds"}));
}

}  // namespace
}  // namespace elements_test

namespace elements_test {
namespace {

TEST_F(ArenaFixture, ASecondRecipeManagerRemovesItsOwnObject) {
    json scene = Scene({});
    // Appended at the end of the object list, after the arena's own manager.
    scene["objects"].push_back(
        {{"name", "SpareRecipes"},
         {"components", json::array({{{"type", "ManagerRecipe"}, {"recipes", Recipes()}}})}});
    Load(scene);
    EXPECT_EQ(CountLive("SpareRecipes"), 0);
    // An ASSERT guards the dereferences that follow: the spare must not clear the shared instance
    // as it goes.
    ASSERT_NE(cauldron::ManagerRecipe::Instance.Get(), nullptr);
    // Comparing addresses shows that the instance still belongs to the first manager. The recipe
    // count below could not tell two equal lists apart.
    EXPECT_EQ(&cauldron::ManagerRecipe::Instance->GetObject(), &Obj("ManagerRecipe"));
    EXPECT_EQ(cauldron::ManagerRecipe::Instance->recipes.size(), 6u);
}

}  // namespace
}  // namespace elements_test
