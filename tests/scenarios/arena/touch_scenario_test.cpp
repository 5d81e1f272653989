// Touches as players make them, replayed on the real engine: a tap, a launch whose contact
// report comes before its partner's, two fingers landing in one frame, one of them on ice, and
// a finger on the hold-to-leave button with an element under it.

#include <gtest/gtest.h>

#include <string>

#include "host/core/input.hpp"
#include "support/arena_overlay.hpp"
#include "support/arena_run.hpp"
#include "support/scenario.hpp"

namespace {

std::string Touch(long frame, int finger, const char* phase, float x, float y) {
    return "{\"frame\": " + std::to_string(frame) +
           ", \"touch\": {\"finger\": " + std::to_string(finger) + ", \"phase\": \"" + phase +
           "\", \"world\": [" + std::to_string(x) + ", " + std::to_string(y) + "]}}\n";
}

test_support::ScenarioResult Play(const std::string& sceneFile, const std::string& script) {
    test_support::Scenario s;
    s.sceneFile = sceneFile;
    s.script = script;
    s.frames = 240;
    return test_support::RunScenario(s);
}

TEST(TouchScenario, ATapOnAnElementDoesNotFlingIt) {
    // The fire element lies at (-3, 0), the water element at the world origin: a fling toward
    // the origin would craft.
    const test_support::ScenarioResult r =
        Play(arena_test::CraftArena(),
             Touch(5, 0, "began", -3.0f, 0.1f) + Touch(6, 0, "ended", -3.0f, 0.1f));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.Count(" sound Stretch"), 1);
    EXPECT_EQ(r.Count(" sound Spring"), 1);
    EXPECT_EQ(r.Count(" log Craft"), 0);
}

TEST(TouchScenario, ALaunchedNewerElementWhoseReportComesFirstStillCrafts) {
    // The physics names the two sides of a contact in the order of its own body slots, which
    // are reused once a body is gone: the launched element is newer (the larger id) than the
    // one it hits but takes the slot of an element destroyed before it, so its report comes
    // first. Long matches meet this all the time.
    using Kind = cauldron::Recipe::Elements;
    using host::TouchPhase;
    arena_test::ArenaRun run(arena_test::TestScene("fixture.json"));
    run.Step();
    host::Object& gone = run.Place(Kind::earth, {-6.0f, 3.0f, 0.0f});
    host::Object& lying = run.Place(Kind::water, {0.0f, 0.0f, 0.0f});
    run.Registry().DestroyElement(gone.name);
    run.Step();
    host::Object& launched = run.Place(Kind::fire, {-3.0f, 0.0f, 0.0f});
    ASSERT_GT(launched.Id(), lying.Id());
    run.Step({run.TouchAt(0, {-3.0f, 0.0f, 0.0f}, TouchPhase::Began)});
    run.Step({run.TouchAt(0, {-4.0f, 0.0f, 0.0f}, TouchPhase::Moved)});
    run.Step({run.TouchAt(0, {-4.0f, 0.0f, 0.0f}, TouchPhase::Ended)});
    run.Run(120);
    EXPECT_EQ(run.Count("log", "Craft"), 1);
    EXPECT_EQ(run.Count("sound", "Sparkles"), 1);
}

TEST(TouchScenario, ATouchOnAnIceWallRefusesOnlyThatTouch) {
    // The ice element freezes on the bottom wall within the first frames. In frame 8 one finger
    // lands on the wall and another on the fire element, listed after it; the second one's drag
    // launches the fire into the water.
    const test_support::ScenarioResult r =
        Play(arena_test::IceTouchArena(),
             Touch(8, 0, "began", 5.0f, -4.5f) + Touch(8, 1, "began", -3.0f, 0.0f) +
                 Touch(12, 1, "moved", -4.0f, 0.0f) + Touch(22, 1, "ended", -4.0f, 0.0f) +
                 Touch(22, 0, "ended", 5.0f, -4.5f));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.Count(" log Ice Wall Created"), 1);
    EXPECT_LT(r.FrameOf(r.Find(" log Ice Wall Created")), 8);
    ASSERT_EQ(r.Count(" sound Stretch"), 1);
    EXPECT_EQ(r.FrameOf(r.Find(" sound Stretch")), 8);
    EXPECT_EQ(r.Count(" sound Spring"), 1);
    EXPECT_EQ(r.Count(" log Craft"), 1);
}

TEST(TouchScenario, AFingerThatTookAnElementDrivesNoControl) {
    // A finger lands on the hold-to-leave button, where it is also the interface pointer, and
    // holds still for over three seconds. Taking the element under the button makes it the
    // element's; beside the element it is the button's, which leaves after two seconds.
    const struct {
        const char* what;
        float x;
        int stretches;
        int menuLoads;
    } cases[] = {{"on the element under the button", 0.0f, 1, 0},
                 {"on the button beside the element", 1.0f, 0, 1}};
    for (const auto& c : cases) {
        const std::string pointer =
            "{\"frame\": 5, \"pointer\": \"down\", \"target\": "
            "\"Canvas/QuitButton\", \"finger\": 0}\n";
        const test_support::ScenarioResult r =
            Play(arena_test::QuitTouchArena(),
                 Touch(5, 0, "began", c.x, 4.6f) + pointer + Touch(220, 0, "ended", c.x, 4.6f));
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(r.Count(" sound Stretch"), c.stretches) << c.what;
        EXPECT_EQ(r.Count(" scene 0"), c.menuLoads) << c.what;
    }
}

}  // namespace
