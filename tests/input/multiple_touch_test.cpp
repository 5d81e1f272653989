// The touch loop's choices: which element a new touch takes, the grab radius, the ice wall,
// taps, lost releases, releases of destroyed elements and the release sounds.

#include <cmath>

#include <gtest/gtest.h>

#include "host/physics/rigid_body_2d.hpp"
#include "host/render/line_renderer.hpp"
#include "input/multiple_touch.hpp"
#include "shared/element_controller.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::ElementController;
using Kind = cauldron::Recipe::Elements;
using host::TouchPhase;
using host::Vec3;

ElementController& Controller(const host::Object& o) {
    return *o.GetComponent<ElementController>();
}
bool BandShown(const host::Object& o) {
    return o.GetComponent<host::LineRenderer>()->enabled;
}

class TouchLoop : public ::testing::Test {
  protected:
    ArenaRun run{arena_test::TestScene("fixture.json")};
    void SetUp() override { run.Step(); }
    // Names of the held elements, in gesture order.
    std::vector<std::string> Held() const {
        std::vector<std::string> names;
        for (const auto& g : run.Touch().gestures) {
            names.push_back(g->element->name);
        }
        return names;
    }
};

TEST_F(TouchLoop, TakesTheEarliestPlacedFreeElementInReachNotTheNearest) {
    host::Object& early = run.Place(Kind::fire, {-0.6f, 0.0f, 0.0f});
    host::Object& late = run.Place(Kind::water, {0.3f, 0.0f, 0.0f});
    run.Place(Kind::earth, {4.0f, 0.0f, 0.0f});  // out of reach

    run.Step({run.TouchAt(0, {0.0f, 0.0f, 0.0f}, TouchPhase::Began)});
    EXPECT_EQ(Held(), (std::vector<std::string>{early.name}));
    EXPECT_TRUE(BandShown(early));
    EXPECT_EQ(run.Count("sound", "Stretch"), 1);

    // A second finger on the same spot cannot take the held element: it takes the next one.
    run.Step({run.TouchAt(0, {0.0f, 0.0f, 0.0f}, TouchPhase::Stationary),
              run.TouchAt(1, {0.0f, 0.0f, 0.0f}, TouchPhase::Began)});
    EXPECT_EQ(Held(), (std::vector<std::string>{early.name, late.name}));

    // A third finger finds nothing free in reach and takes nothing, for its whole touch.
    run.Step({run.TouchAt(0, {0.0f, 0.0f, 0.0f}, TouchPhase::Stationary),
              run.TouchAt(1, {0.0f, 0.0f, 0.0f}, TouchPhase::Stationary),
              run.TouchAt(2, {0.0f, 0.0f, 0.0f}, TouchPhase::Began)});
    EXPECT_EQ(run.Touch().gestures.size(), 2u);
    EXPECT_EQ(run.Count("sound", "Stretch"), 2);
}

// Each case runs on its own engine: the managers are scene-wide singletons.
TEST(TouchLoopRadius, GrabRadiusIncludesItsBound) {
    struct Case {
        const char* what;
        bool widen;  // minDistance set to the exact distance, or just below it
        bool taken;
    };
    for (const Case c : {Case{"distance equal to minDistance", true, true},
                         Case{"distance just beyond minDistance", false, false}}) {
        ArenaRun fresh(arena_test::TestScene("fixture.json"));
        fresh.Step();
        host::Object& e = fresh.Place(Kind::fire, {1.0f, 1.0f, 0.0f});
        const host::Touch touch = fresh.TouchAt(0, {1.63f, 1.21f, 0.0f}, TouchPhase::Began);
        const float d = Vec3::Distance(e.Position(), fresh.WorldOf(touch));
        fresh.Touch().minDistance = c.widen ? d : std::nextafter(d, 0.0f);
        fresh.Step({touch});
        EXPECT_EQ(fresh.Touch().gestures.size(), c.taken ? 1u : 0u) << c.what;
    }
}

TEST_F(TouchLoop, AFingerThatBeganOnEmptySpaceNeverTakesAnything) {
    host::Object& e = run.Place(Kind::fire, {2.0f, 0.0f, 0.0f});
    run.Step({run.TouchAt(0, {-2.0f, 0.0f, 0.0f}, TouchPhase::Began)});
    run.Step({run.TouchAt(0, {2.0f, 0.0f, 0.0f}, TouchPhase::Moved)});
    run.Step({run.TouchAt(0, {2.0f, 0.0f, 0.0f}, TouchPhase::Ended)});
    EXPECT_TRUE(run.Touch().gestures.empty());
    EXPECT_FALSE(Controller(e).IsFired());
    EXPECT_EQ(run.Count("sound", "Spring"), 0);
}

TEST_F(TouchLoop, AnIceWallRefusesOnlyTheTouchThatLandsOnIt) {
    host::Object& held = run.Place(Kind::earth, {-3.0f, 2.0f, 0.0f});
    host::Object& wall = run.Place(Kind::ice, {0.0f, 0.0f, 0.0f});
    run.Place(Kind::fire, {0.5f, 0.0f, 0.0f});  // grabbable and in reach, but later
    host::Object& other = run.Place(Kind::water, {3.0f, -2.0f, 0.0f});
    run.Registry().ActivateSpecialEffect(wall.name);
    run.Step({run.TouchAt(0, held.Position(), TouchPhase::Began)});
    ASSERT_EQ(Held(), (std::vector<std::string>{held.name}));
    run.Step({run.TouchAt(0, {-4.0f, 2.0f, 0.0f}, TouchPhase::Moved)});

    // The wall is the first free element in reach of finger 1: that touch takes nothing, not
    // even the fire behind it. Finger 2 on a free element and finger 0's release, listed after
    // it in the same frame, are handled as usual.
    run.Step({run.TouchAt(1, {0.1f, 0.0f, 0.0f}, TouchPhase::Began),
              run.TouchAt(2, other.Position(), TouchPhase::Began),
              run.TouchAt(0, {-4.0f, 2.0f, 0.0f}, TouchPhase::Ended)});
    EXPECT_EQ(Held(), (std::vector<std::string>{other.name}));
    EXPECT_TRUE(Controller(held).IsFired());
    EXPECT_FALSE(BandShown(held));
    EXPECT_EQ(run.Count("sound", "Stretch"), 2);
    EXPECT_EQ(run.Count("sound", "Spring"), 1);
    EXPECT_FALSE(BandShown(wall));
}

TEST_F(TouchLoop, AFingerThatVanishesWithoutAnEndIsReleasedWhereLastSeen) {
    host::Object& e = run.Place(Kind::earth, {-3.0f, 2.0f, 0.0f});
    run.Step({run.TouchAt(0, e.Position(), TouchPhase::Began)});
    run.Step({run.TouchAt(0, {-4.0f, 2.0f, 0.0f}, TouchPhase::Moved)});
    run.Step();  // the backend lost the release: finger 0 is simply gone
    EXPECT_TRUE(run.Touch().gestures.empty());
    EXPECT_TRUE(Controller(e).IsFired());
    EXPECT_GT(e.GetComponent<host::RigidBody2D>()->Velocity().x, 0.0f);
    EXPECT_EQ(run.Count("sound", "Spring"), 1);
}

TEST_F(TouchLoop, ATapOnlyNudgesTheElementTowardTheTouchDownPoint) {
    // Far from the world origin, so a fling toward it would be fast and easy to tell apart.
    host::Object& e = run.Place(Kind::fire, {6.0f, 3.0f, 0.0f});
    const host::Touch down = run.TouchAt(0, {6.3f, 3.2f, 0.0f}, TouchPhase::Began);
    run.Step({down});
    run.Step({run.TouchAt(0, {6.3f, 3.2f, 0.0f}, TouchPhase::Ended)});
    const Vec3 p = e.Position();
    const Vec3 anchor = run.WorldOf(down);
    const float factor = run.Touch().launchSpeedFactor;
    const host::Vec2 v = e.GetComponent<host::RigidBody2D>()->Velocity();
    EXPECT_NEAR(v.x, (anchor.x - p.x) * factor, 1e-3f);
    EXPECT_NEAR(v.y, (anchor.y - p.y) * factor, 1e-3f);
    // Within the grab radius of the anchor, so the push is at most minDistance × factor.
    EXPECT_LE(std::hypot(v.x, v.y), run.Touch().minDistance * factor + 1e-3f);
    EXPECT_TRUE(Controller(e).IsFired());
}

TEST_F(TouchLoop, ACanceledTouchLaunchesLikeAnEndedOne) {
    host::Object& e = run.Place(Kind::water, {-2.0f, 0.0f, 0.0f});
    run.Step({run.TouchAt(3, {-2.0f, 0.0f, 0.0f}, TouchPhase::Began)});
    run.Step({run.TouchAt(3, {-3.0f, 0.0f, 0.0f}, TouchPhase::Moved)});
    run.Step({run.TouchAt(3, {-3.0f, 0.0f, 0.0f}, TouchPhase::Canceled)});
    EXPECT_TRUE(Controller(e).IsFired());
    EXPECT_GT(e.GetComponent<host::RigidBody2D>()->Velocity().x, 0.0f);
    EXPECT_EQ(run.Count("sound", "Spring"), 1);
}

TEST_F(TouchLoop, ADestroyedHeldElementTakesItsGestureAlong) {
    host::Object& e = run.Place(Kind::earth, {0.0f, 2.0f, 0.0f});
    const std::string name = e.name;
    run.Step({run.TouchAt(0, {0.0f, 2.0f, 0.0f}, TouchPhase::Began)});
    ASSERT_EQ(run.Touch().gestures.size(), 1u);
    run.Registry().DestroyElement(name);
    EXPECT_TRUE(run.Touch().gestures.empty());
    run.Step({run.TouchAt(0, {0.0f, 1.0f, 0.0f}, TouchPhase::Moved)});
    run.Step({run.TouchAt(0, {0.0f, 1.0f, 0.0f}, TouchPhase::Ended)});
    EXPECT_EQ(run.Count("sound", "Spring"), 0);
    EXPECT_EQ(run.ObjectsNamed(name), 0);
}

TEST(TouchLoopSounds, TheReleaseSoundFollowsTheKind) {
    const struct {
        Kind kind;
        const char* sound;
    } cases[] = {{Kind::fire, "Spring"},
                 {Kind::earth, "Spring"},
                 {Kind::death, "Spring"},
                 {Kind::shield, "Spring"},
                 {Kind::energy, "Electric_Launch"}};
    for (const auto& c : cases) {
        ArenaRun fresh(arena_test::TestScene("fixture.json"));
        fresh.Step();
        fresh.Place(c.kind, {0.0f, 0.0f, 0.0f});
        fresh.Step({fresh.TouchAt(0, {0.0f, 0.0f, 0.0f}, TouchPhase::Began)});
        fresh.Step({fresh.TouchAt(0, {-1.0f, 0.0f, 0.0f}, TouchPhase::Ended)});
        EXPECT_EQ(fresh.Count("sound", c.sound), 1) << cauldron::ElementName(c.kind);
        EXPECT_EQ(fresh.Count("sound", "Spring") + fresh.Count("sound", "Electric_Launch"), 1);
    }
}

TEST_F(TouchLoop, AStationaryFingerLeavesTheBandAsLastDrawn) {
    host::Object& e = run.Place(Kind::fire, {0.0f, 0.0f, 0.0f});
    run.Step({run.TouchAt(0, {0.0f, 0.0f, 0.0f}, TouchPhase::Began)});
    run.Step({run.TouchAt(0, {-1.5f, 0.5f, 0.0f}, TouchPhase::Moved)});
    const std::vector<Vec3> drawn = e.GetComponent<host::LineRenderer>()->positions;
    run.Step({run.TouchAt(0, {-1.5f, 0.5f, 0.0f}, TouchPhase::Stationary)});
    run.Step({run.TouchAt(0, {-1.5f, 0.5f, 0.0f}, TouchPhase::Stationary)});
    EXPECT_EQ(e.GetComponent<host::LineRenderer>()->positions, drawn);
    EXPECT_TRUE(BandShown(e));
}

TEST_F(TouchLoop, AReleaseAfterAnIceWallTouchLeavesTheFingerFreeForTheNextElement) {
    // A finger lifts in the frame another finger lands on an ice wall and comes straight back
    // down on another element: its old gesture is gone, so it carries exactly one.
    host::Object& first = run.Place(Kind::fire, {-3.0f, 0.0f, 0.0f});
    host::Object& wall = run.Place(Kind::ice, {0.0f, 0.0f, 0.0f});
    host::Object& second = run.Place(Kind::water, {3.0f, 0.0f, 0.0f});
    run.Registry().ActivateSpecialEffect(wall.name);
    run.Step({run.TouchAt(0, first.Position(), TouchPhase::Began)});
    run.Step({run.TouchAt(1, wall.Position(), TouchPhase::Began),
              run.TouchAt(0, first.Position(), TouchPhase::Ended)});
    EXPECT_TRUE(Controller(first).IsFired());
    run.Step({run.TouchAt(1, wall.Position(), TouchPhase::Stationary),
              run.TouchAt(0, second.Position(), TouchPhase::Began)});
    ASSERT_EQ(Held(), (std::vector<std::string>{second.name}));
    run.Step({run.TouchAt(1, wall.Position(), TouchPhase::Stationary),
              run.TouchAt(0, {4.0f, 0.0f, 0.0f}, TouchPhase::Ended)});
    EXPECT_TRUE(Controller(second).IsFired());
    EXPECT_TRUE(run.Touch().gestures.empty());
}

}  // namespace
