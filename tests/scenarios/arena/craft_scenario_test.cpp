// One launch from the finger to the product: a fired fire element meets a lying water element,
// exactly one report crafts, and the product is placed in the next frame at the midpoint.

#include <gtest/gtest.h>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "shared/element_controller.hpp"
#include "support/arena_overlay.hpp"
#include "support/arena_run.hpp"
#include "support/scenario.hpp"

namespace {

using Kind = cauldron::Recipe::Elements;

// Player 1 takes the fire element at (-3, 0), pulls it one unit back and lets go: it flies
// toward the water element at (0, 0).
const std::string kLaunch =
    "{\"frame\": 5, \"touch\": {\"finger\": 0, \"phase\": \"began\", \"world\": [-3.0, 0.0]}}\n"
    "{\"frame\": 10, \"touch\": {\"finger\": 0, \"phase\": \"moved\", \"world\": [-4.0, 0.0]}}\n"
    "{\"frame\": 20, \"touch\": {\"finger\": 0, \"phase\": \"ended\", \"world\": [-4.0, 0.0]}}\n";

// A finger that comes down at the expected product spot in `frame` and lifts two frames later.
std::string Probe(int finger, long frame) {
    const std::string f = std::to_string(finger);
    return "{\"frame\": " + std::to_string(frame) + ", \"touch\": {\"finger\": " + f +
           ", \"phase\": \"began\", \"world\": [-0.4, 0.0]}}\n" +
           "{\"frame\": " + std::to_string(frame + 2) + ", \"touch\": {\"finger\": " + f +
           ", \"phase\": \"ended\", \"world\": [-0.4, -1.0]}}\n";
}

test_support::Scenario Craft(const std::string& script) {
    test_support::Scenario s;
    s.sceneFile = arena_test::CraftArena();
    s.script = script;
    s.frames = 200;
    return s;
}

TEST(CraftScenario, OneCraftWithSparklesThenTheProductTheNextFrame) {
    const test_support::ScenarioResult r = test_support::RunScenario(Craft(kLaunch));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.Count(" log Craft"), 1);
    EXPECT_EQ(r.Count(" sound Sparkles"), 1);
    EXPECT_EQ(r.Count(" sound Stretch"), 1);
    EXPECT_EQ(r.Count(" sound Spring"), 1);
    const int craft = r.Find(" log Craft");
    const int sparkles = r.Find(" sound Sparkles");
    ASSERT_GE(craft, 0);
    ASSERT_GE(sparkles, 0);
    const long craftFrame = r.FrameOf(craft);
    EXPECT_EQ(r.FrameOf(sparkles), craftFrame);
    EXPECT_LT(sparkles, craft);  // the effect's sound, then the rule's line
    EXPECT_GT(craftFrame, 20);

    // Fingers at the craft spot: one in the frame after the craft, when the product is not yet
    // there (it is placed after the frame's touches), and one in the frame after that.
    const test_support::ScenarioResult probed = test_support::RunScenario(
        Craft(kLaunch + Probe(1, craftFrame + 1) + Probe(2, craftFrame + 2)));
    ASSERT_EQ(probed.exitCode, 0) << probed.errors;
    EXPECT_EQ(probed.FrameOf(probed.Find(" log Craft")), craftFrame);
    ASSERT_EQ(probed.Count(" sound Stretch"), 2);
    const int taken = probed.Find(" sound Stretch", probed.Find(" log Craft"));
    EXPECT_EQ(probed.FrameOf(taken), craftFrame + 2);
}

// Records the midpoint of two objects in its Update. Updates run after the frame's contacts and
// before its end-of-frame destructions, so in the frame that crafts it still sees both elements
// where the contact reports saw them; afterwards they are gone.
class MidpointProbe : public host::Component {
  public:
    host::Ref<host::Object> a;
    host::Ref<host::Object> b;
    host::Vec3 midpoint;

    void Update() override {
        if (a && b) {
            midpoint = (a->Position() + b->Position()) * 0.5f;
        }
    }
};

TEST(CraftScenario, TheProductIsAirAtTheMidpointNamedFromTheCounter) {
    arena_test::ArenaRun run(arena_test::CraftArena());
    run.UseScript(kLaunch);
    MidpointProbe& probe = run.engine.CreateObject("Probe").AddComponent<MidpointProbe>();
    probe.a = host::Ref<host::Object>(*run.engine.Find("Fire"));
    probe.b = host::Ref<host::Object>(*run.engine.Find("Water"));
    while (run.CountContaining(" log Craft") == 0 && run.engine.Frame() < 200) {
        run.StepScript();
    }
    const host::Vec3 midpoint = probe.midpoint;
    ASSERT_EQ(run.CountContaining(" log Craft"), 1);
    EXPECT_TRUE(run.Registry().elements.empty());  // both gone from the registry at once
    run.StepScript();
    ASSERT_EQ(run.Registry().elements.size(), 1u);
    const host::Object& product = *run.Registry().elements.front();
    EXPECT_EQ(product.name, "Element0");
    EXPECT_EQ(product.GetComponent<cauldron::ElementController>()->Element(), Kind::air);
    EXPECT_NEAR(product.Position().x, midpoint.x, 1e-4f);
    EXPECT_NEAR(product.Position().y, midpoint.y, 1e-4f);
    EXPECT_FALSE(product.GetComponent<cauldron::ElementController>()->IsFired());
    EXPECT_EQ(run.ObjectsNamed("Fire") + run.ObjectsNamed("Water"), 0);
    EXPECT_EQ(run.ObjectsNamed("Bubbles"), 0);
}

}  // namespace
