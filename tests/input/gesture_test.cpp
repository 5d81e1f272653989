// The slingshot arithmetic: the aim point mirrors the finger through the anchor, the launch
// velocity is (aim − position) × launchSpeedFactor, the pull-back speed equals the distance.

#include <gtest/gtest.h>

#include "host/physics/rigid_body_2d.hpp"
#include "host/render/line_renderer.hpp"
#include "input/gesture.hpp"
#include "shared/element_controller.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::Gesture;
using Kind = cauldron::Recipe::Elements;
using host::Vec3;

// Compares axis by axis, so a failure shows which coordinate is off; the label tells which table
// case or band end it was.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Each test gets its own arena with one fire element near (1, 1). The tests build gestures
// directly and step no frame after that, so the element stays put and velocities are read just as
// the gesture left them.
class Slingshot : public ::testing::Test {
  protected:
    ArenaRun run{arena_test::TestScene("fixture.json")};
    host::Object* element = nullptr;
    void SetUp() override {
        run.Step();
        element = &run.Place(Kind::fire, {1.0f, 1.0f, 0.0f});
    }
    host::Vec2 Velocity() const { return element->GetComponent<host::RigidBody2D>()->Velocity(); }
};

TEST_F(Slingshot, TheAimPointIsTheFingerMirroredThroughTheAnchor) {
    const struct {
        const char* what;
        Vec3 anchor;
        Vec3 finger;
        Vec3 target;
    } cases[] = {
        {"pull left", {1, 1, 0}, {0, 1, 0}, {2, 1, 0}},
        {"pull down and right", {1, 1, 0}, {2.5f, -1, 0}, {-0.5f, 3, 0}},
        {"a long pull is not limited", {0, 0, 0}, {-30, 40, 0}, {30, -40, 0}},
        {"finger back on the anchor", {1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        // Anchor and starting finger position coincide, so there is no pull yet and the aim point
        // begins on the anchor.
        Gesture g(0, *element, c.anchor, c.anchor);
        ExpectNear(g.posTarget, c.anchor, "on the anchor until the first move");
        g.SetPosLaunch(c.finger);
        ExpectNear(g.PosLaunch(), c.finger, c.what);
        // The mirror is 2 × anchor − finger on each axis: anchor (1, 1) with finger (2.5, -1)
        // gives (2 − 2.5, 2 + 1) = (-0.5, 3).
        ExpectNear(g.posTarget, c.target, c.what);
    }
}

TEST_F(Slingshot, LaunchVelocityIsThePullTimesTheFactorAndMarksTheElementFired) {
    const float factor = run.Touch().launchSpeedFactor;
    const Vec3 p = element->Position();
    const struct {
        const char* what;
        Vec3 finger;
    } cases[] = {{"pull of 1 to the left", p + Vec3{-1, 0, 0}},
                 {"pull of 2 to the left", p + Vec3{-2, 0, 0}},
                 {"pull down", p + Vec3{0.3f, -0.4f, 0}}};
    // The cases share one element, so each launch has to replace the velocity left by the one
    // before: if launches added up, the pull of 2 would read as 3 × factor.
    for (const auto& c : cases) {
        Gesture g(7, *element, p, p);
        g.SetPosLaunch(c.finger);
        g.Launch();
        // With the anchor at p the aim is 2p − finger, and taking away the position p leaves p −
        // finger.
        const Vec3 expected = (p - c.finger) * factor;
        EXPECT_NEAR(Velocity().x, expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(Velocity().y, expected.y, 1e-3f) << c.what;
    }
    EXPECT_TRUE(element->GetComponent<cauldron::ElementController>()->IsFired());
}

TEST_F(Slingshot, AnElementAwayFromItsAnchorIsLaunchedFromWhereItIs) {
    const Vec3 p = element->Position();
    // The anchor lies one unit to the right of the element, so aim − position is (1, 0) although
    // the finger has not pulled at all. A launch computed from anchor − finger would give zero
    // here.
    const Vec3 anchor = p + Vec3{1, 0, 0};
    Gesture g(0, *element, anchor, anchor);
    g.SetPosLaunch(anchor);  // finger back on the anchor: aim = anchor
    g.Launch();
    const float factor = run.Touch().launchSpeedFactor;
    EXPECT_NEAR(Velocity().x, 1.0f * factor, 1e-3f);
    EXPECT_NEAR(Velocity().y, 0.0f, 1e-3f);
}

TEST_F(Slingshot, AttractionSpeedEqualsTheDistanceToTheAnchor) {
    const Vec3 p = element->Position();
    // The anchor is offset by (-3, 4), a distance of 5, and the expected velocity is that same
    // offset: speed 5, pointing at the anchor.
    Gesture g(0, *element, p + Vec3{-3, 4, 0}, p + Vec3{-3, 4, 0});
    g.AttractToOrigin();
    EXPECT_NEAR(Velocity().x, -3.0f, 1e-4f);
    EXPECT_NEAR(Velocity().y, 4.0f, 1e-4f);
    // The body still moves at (-3, 4) from the first gesture, so reading zero shows that a pull
    // over no distance overwrites the old velocity.
    Gesture settled(0, *element, p, p);
    settled.AttractToOrigin();
    EXPECT_NEAR(Velocity().x, 0.0f, 1e-6f);
    EXPECT_NEAR(Velocity().y, 0.0f, 1e-6f);
}

TEST_F(Slingshot, TheBandRunsFromTheElementToTheFingerWithTheRegistrysWidths) {
    // The two widths differ, so swapped ends would fail the test.
    run.Touch().startWidth = 0.3f;
    run.Touch().endWidth = 0.05f;
    Gesture g(0, *element, element->Position(), element->Position());
    g.UpdateLineRenderer({-2, 3, 0});
    const host::LineRenderer& band = *element->GetComponent<host::LineRenderer>();
    // Stops the test before positions 0 and 1 are indexed in a shorter list; extra points are
    // allowed.
    ASSERT_GE(band.positions.size(), 2u);
    ExpectNear(band.positions[0], element->Position(), "element end");
    ExpectNear(band.positions[1], {-2, 3, 0}, "finger end");
    EXPECT_FLOAT_EQ(band.startWidth, 0.3f);
    EXPECT_FLOAT_EQ(band.endWidth, 0.05f);
}

}  // namespace
