// Playing an input script: each frame's touch list (fingers in the order they went down,
// stationary when silent, gone after they end), world points through the scene's camera, and
// events that name no live object or misuse a finger.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "backends/replay/headless_runner.hpp"
#include "backends/replay/input_script.hpp"
#include "backends/replay/script_player.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/register_host.hpp"
#include "host/render/camera.hpp"
#include "host/scene/type_registry.hpp"
#include "host/ui/button.hpp"

namespace {

using backends::replay::InputScriptError;
using backends::replay::ScriptPlayer;
using host::TouchPhase;

using host::HostTypes;

// Plays scripted input against a real engine and checks what the player yields frame by frame.
// PlayerFor parses a text and hands the events to a ScriptPlayer; a test then calls NextFrame with
// the engine and passes the result to Step. World points and object paths are resolved against the
// engine's scene during NextFrame, so cameras and objects must exist before that call. Errors
// arrive as InputScriptError, with the script's name and line in front. The engines come from
// Config, which supplies the host's type registry, and are not shared between tests.
host::EngineConfig Config() {
    host::EngineConfig c;
    c.types = &HostTypes();
    return c;
}

// A text that does not parse throws here, with the same exception type that playing uses, so
// scripts meant to fail while playing must be well formed.
ScriptPlayer PlayerFor(const std::string& text) {
    std::istringstream in(text);
    return ScriptPlayer(backends::replay::ParseInputScript(in, "script"));
}

/// A camera like the game's: 5.4 units half-height on a 1920 × 1080 screen, 100 px per unit.
host::Camera& AddCamera(host::Engine& e, host::Vec3 at = {0.0f, 0.0f, -10.0f}) {
    host::Object& o = e.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.SetPosition(at);
    auto& cam = o.AddComponent<host::Camera>();
    // This is half the view's height: 1080 px / (2 × 5.4 units) = 100 px per unit. The pixel
    // positions expected below depend on it, so changing it means working them out again.
    cam.orthographicSize = 5.4f;
    return cam;
}

// One touch, reduced to what the test compares. The defaulted == compares positions exactly,
// without the tolerance that the camera test allows.
struct Seen {
    int finger;
    TouchPhase phase;
    host::Vec2 at;
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this function through the namespace of Seen, so the two must stay together;
// otherwise a failed comparison would not print the fields in this form. The phase shows as its
// number.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{" << s.finger << ", " << static_cast<int>(s.phase) << ", (" << s.at.x << ", " << s.at.y
        << ")}";
}

// Finger 3 goes down before finger 1, so the expected order 3, 1 cannot come from sorting by id.
// Frames 3, 6 and 8 have no event and show what the player fills in by itself. Finger 3 may begin
// again in frame 7 because its first touch ended in frame 4.
TEST(ScriptPlayer, TouchListKeepsDownOrderStationaryFingersAndDropsEndedOnes) {
    host::Engine e(Config());
    AddCamera(e);
    ScriptPlayer player =
        PlayerFor(R"({"frame": 0, "touch": {"finger": 3, "phase": "began", "world": [-1.5, 0.25]}})"
                  "\n"
                  R"({"frame": 1, "touch": {"finger": 1, "phase": "began", "screen": [100, 200]}})"
                  "\n"
                  R"({"frame": 2, "touch": {"finger": 3, "phase": "moved", "screen": [700, 520]}})"
                  "\n"
                  R"({"frame": 4, "touch": {"finger": 3, "phase": "ended", "world": [-3.0, 0.5]}})"
                  "\n"
                  R"({"frame": 5, "touch": {"finger": 1, "phase": "canceled", "screen": [5, 5]}})"
                  "\n"
                  R"({"frame": 7, "touch": {"finger": 3, "phase": "began", "screen": [1, 2]}})");
    // One row per frame, from frame 0. World points turn into pixels around the screen's centre
    // (960, 540): in frame 4, (-3.0, 0.5) gives 960 - 300 = 660 and 540 + 50 = 590. An ended or
    // canceled finger is still listed in the frame of that event and missing from the next row.
    const std::vector<std::vector<Seen>> expected{
        {{3, TouchPhase::Began, {810.0f, 565.0f}}},
        {{3, TouchPhase::Stationary, {810.0f, 565.0f}}, {1, TouchPhase::Began, {100.0f, 200.0f}}},
        {{3, TouchPhase::Moved, {700.0f, 520.0f}}, {1, TouchPhase::Stationary, {100.0f, 200.0f}}},
        {{3, TouchPhase::Stationary, {700.0f, 520.0f}},
         {1, TouchPhase::Stationary, {100.0f, 200.0f}}},
        {{3, TouchPhase::Ended, {660.0f, 590.0f}}, {1, TouchPhase::Stationary, {100.0f, 200.0f}}},
        {{1, TouchPhase::Canceled, {5.0f, 5.0f}}},
        {},
        {{3, TouchPhase::Began, {1.0f, 2.0f}}},
        {{3, TouchPhase::Stationary, {1.0f, 2.0f}}},
    };
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // The call takes no frame number: the player counts its calls, so a skipped or extra one
        // would shift every later event.
        host::FrameInput in = player.NextFrame(e);
        // Filled before Step, because the input is moved into the engine there and its touches
        // must not be read afterwards.
        std::vector<Seen> got;
        for (const host::Touch& t : in.touches) {
            got.push_back({t.fingerId, t.phase, t.position});
        }
        EXPECT_EQ(got, expected[frame]);
        e.Step(std::move(in));
        // What components read is the same list.
        EXPECT_EQ(e.GetInput().TouchCount(), static_cast<int>(expected[frame].size()));
    }
    // Frames 0 to 8 have been played by now, so 7 is the frame of the script's last event and not
    // the last frame played.
    EXPECT_EQ(player.LastFrame(), 7);
}

// Two events settle five frames: the key changes in frames 1 and 3, and frames 2 and 4 must carry
// the state on. No camera is needed, since no event has a world point.
TEST(ScriptPlayer, HeldKeysStayHeldUntilReleased) {
    host::Engine e(Config());
    ScriptPlayer player = PlayerFor(R"({"frame": 1, "key": "left", "held": true})"
                                    "\n"
                                    R"({"frame": 3, "key": "left", "held": false})");
    std::vector<bool> held;
    for (int frame = 0; frame < 5; ++frame) {
        // Step has to come before the key is read, as it is what gives this frame's input to the
        // engine.
        e.Step(player.NextFrame(e));
        held.push_back(e.GetInput().GetKey(host::Key::Left));
    }
    EXPECT_EQ(held, (std::vector<bool>{false, true, true, false, false}));
}

TEST(Camera, WorldAndScreenPointsConvertBothWays) {
    host::Engine e(Config());
    // The camera stands off the origin so that its position matters: a conversion that ignored it
    // would put the first row's (2, -1) at (1160, 440) instead of the centre (960, 540).
    host::Camera& cam = AddCamera(e, {2.0f, -1.0f, -10.0f});
    struct Case {
        host::Vec3 world;
        host::Vec3 screen;
    };
    const Case cases[] = {
        {{2.0f, -1.0f, 0.0f}, {960.0f, 540.0f, 0.0f}},    // the camera's centre
        {{0.5f, -0.75f, 0.0f}, {810.0f, 565.0f, 0.0f}},   // 100 px per world unit
        {{-7.6f, -6.4f, 0.0f}, {0.0f, 0.0f, 0.0f}},       // bottom-left corner, y up
        {{11.6f, 4.4f, 0.0f}, {1920.0f, 1080.0f, 0.0f}},  // top-right corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y);
        const host::Vec3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        // Starts from the table's screen point and not from s, so a mistake in one direction
        // cannot cancel out the same mistake in the other. The z values are not compared.
        const host::Vec3 w = cam.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    }
    // The height is twice orthographicSize, and the width follows the shape of the screen: 10.8 ×
    // 1920 / 1080 = 19.2.
    EXPECT_NEAR(cam.ViewSize().x, 19.2f, 1e-4f);
    EXPECT_NEAR(cam.ViewSize().y, 10.8f, 1e-4f);
    // A smaller screen sees the same world: 720 px for 10.8 units.
    e.SetScreenSize(1280, 720);
    // The scale is now 720 / 10.8, about 66.7 px per unit, so a point 1.5 units right of the
    // camera lies 100 px right of the centre, at 740. The camera was not touched after the resize,
    // so it must work from the current screen size.
    const host::Vec3 s = cam.WorldToScreenPoint({3.5f, -1.0f, 0.0f});
    EXPECT_NEAR(s.x, 640.0f + 1.5f * 720.0f / 10.8f, 1e-3f);
    EXPECT_NEAR(s.y, 360.0f, 1e-3f);
}

TEST(ScriptPlayer, BadEventsNameTheirLine) {
    struct Case {
        const char* what;
        std::string script;
        std::string message;
        // Last and defaulted, so that rows can leave it out.
        bool withCamera = true;
    };
    const std::string ok = R"({"frame": 0, "click": "Button"})";
    // Several scripts begin with a line that must pass, which proves that the 2 in the message is
    // the faulty line's own number. In the extreme world row 3e38 still fits a float, but at 100
    // px per unit the result does not and becomes inf, while y stays at the centre, 540.
    const Case cases[] = {
        {"no live object", ok + "\n" + R"({"frame": 1, "click": "Nope"})",
         "script:2: no live object \"Nope\" in frame 1"},
        {"no such child", ok + "\n" + R"({"frame": 2, "slider": "Button/Handle", "value": 1})",
         "script:2: no live object \"Button/Handle\" in frame 2"},
        {"object without the control", R"({"frame": 1, "click": "Main Camera"})",
         "script:1: \"Main Camera\" has no Button to click"},
        {"text into a button", R"({"frame": 0, "text": "Button", "value": "x"})",
         "script:1: \"Button\" has no InputField to type into"},
        {"slider on a button", R"({"frame": 0, "slider": "Button", "value": 1})",
         "script:1: \"Button\" has no Slider to move"},
        {"pointer at nothing", R"({"frame": 0, "pointer": "down", "target": "Ghost"})",
         "script:1: no live object \"Ghost\" in frame 0"},
        {"moved before began",
         R"({"frame": 0, "touch": {"finger": 0, "phase": "moved", "screen": [1, 1]}})",
         "script:1: finger 0 is not down; its first event must be \"began\""},
        {"began twice",
         R"({"frame": 0, "touch": {"finger": 0, "phase": "began", "screen": [1, 1]}})"
         "\n"
         R"({"frame": 2, "touch": {"finger": 0, "phase": "began", "screen": [1, 1]}})",
         "script:2: finger 0 is already down"},
        {"two events of one finger in a frame",
         R"({"frame": 1, "touch": {"finger": 0, "phase": "began", "screen": [1, 1]}})"
         "\n"
         R"({"frame": 1, "touch": {"finger": 0, "phase": "moved", "screen": [2, 1]}})",
         "script:2: finger 0 already has an event in frame 1"},
        {"pointer on a finger that is not down",
         R"({"frame": 1, "pointer": "down", "target": "Button", "finger": 2})",
         "script:1: finger 2 is not down; list the pointer event after the touch's \"began\""},
        {"screen point right of the screen",
         R"({"frame": 0, "touch": {"finger": 0, "phase": "began", "screen": [1921, 1]}})",
         "script:1: the touch point (1921, 1) is outside the 1920 x 1080 screen"},
        {"an extreme screen point",
         R"({"frame": 0, "touch": {"finger": 0, "phase": "began", "screen": [-3e38, 3e38]}})",
         "script:1: the touch point (-3e+38, 3e+38) is outside the 1920 x 1080 screen"},
        {"an extreme world point, moved to",
         R"({"frame": 0, "touch": {"finger": 0, "phase": "began", "world": [0, 0]}})"
         "\n"
         R"({"frame": 1, "touch": {"finger": 0, "phase": "moved", "world": [3e38, 0]}})",
         "script:2: the touch point (inf, 540) is outside the 1920 x 1080 screen (seen through "
         "the main camera)"},
        {"a button in a hidden panel", R"({"frame": 1, "click": "Panel/Hidden"})",
         "script:1: \"Panel/Hidden\" is hidden in frame 1 (it or an object above it is "
         "inactive), so no player can reach it"},
        {"a pointer at a hidden object", R"({"frame": 0, "pointer": "enter", "target": "Panel"})",
         "script:1: \"Panel\" is hidden in frame 0 (it or an object above it is inactive), so "
         "no player can reach it"},
        {"a huge path", R"({"frame": 0, "click": "A/)" + std::string(1 << 20, 'b') + R"("})",
         "script:1: no live object \"A/bbbbbbbbbbbbbbbbbbbbbbbbb...bbbbbbbbbbbbbbbbbbbbbbbbbbbb\" "
         "in frame 0"},
        {"world point without a camera",
         R"({"frame": 0, "touch": {"finger": 0, "phase": "began", "world": [1, 1]}})",
         "script:1: a \"world\" point needs a camera in the scene; give the point as \"screen\"",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Engine e(Config());
        if (c.withCamera) {
            AddCamera(e);
        }
        // Carries a Button but no InputField or Slider, which the rows that use the wrong control
        // depend on.
        e.CreateObject("Button").AddComponent<host::Button>();
        // The child is not deactivated itself, so the "Panel/Hidden" row tests that an inactive
        // parent counts; the "Panel" row aims at the inactive object directly.
        host::Object& panel = e.CreateObject("Panel");
        e.CreateObject("Hidden", &panel).AddComponent<host::Button>();
        panel.SetActive(false);
        // Built outside the try, so a script that does not parse fails the test outright instead
        // of being compared as a playing error.
        ScriptPlayer player = PlayerFor(c.script);
        // Remains if nothing throws, so that row fails with a readable text and the loop goes on.
        std::string error = "(no error)";
        try {
            // Frames 0 to 3 are enough because the latest event in the table is in frame 2. A row
            // with an event in frame 4 or later would never reach it.
            for (int frame = 0; frame < 4; ++frame) {
                e.Step(player.NextFrame(e));
            }
        } catch (const InputScriptError& ex) {
            error = ex.what();
        }
        EXPECT_EQ(error, c.message);
    }
}

TEST(ScriptPlayer, AnObjectMarkedForDestructionIsNoTarget) {
    host::Engine e(Config());
    host::Object& b = e.CreateObject("Button");
    b.AddComponent<host::Button>();
    ScriptPlayer player = PlayerFor(R"({"frame": 0, "click": "Button"})"
                                    "\n"
                                    R"({"frame": 1, "click": "Button"})");
    // The same click must pass while the object is alive, so the later error comes from Destroy
    // and not from a wrong path.
    e.Step(player.NextFrame(e));
    // Destroyed between frames: gone at the end of frame 1, but no target already.
    e.Destroy(b);
    try {
        // No Step follows: the error has to come while the input for frame 1 is being made, before
        // the engine runs that frame.
        player.NextFrame(e);
        FAIL() << "no error";
    } catch (const InputScriptError& ex) {
        EXPECT_EQ(std::string(ex.what()), "script:2: no live object \"Button\" in frame 1");
    }
}

TEST(ScriptPlayer, AnEventPastTheRunsEndNamesItsLine) {
    // The player is const and there is no engine, as the check plays nothing. The script is out of
    // frame order, so its last line does not hold its latest frame.
    const ScriptPlayer player = PlayerFor(R"({"frame": 3, "key": "left", "held": true})"
                                          "\n"
                                          R"({"frame": 12, "key": "left", "held": false})"
                                          "\n"
                                          R"({"frame": 10, "key": "up", "held": true})");
    // The argument is a number of frames, not the last frame: 13 allows 0 to 12, so the event in
    // frame 12 just fits.
    EXPECT_NO_THROW(player.CheckWithin(13));
    try {
        player.CheckWithin(10);
        FAIL() << "no error";
    } catch (const InputScriptError& ex) {
        EXPECT_EQ(std::string(ex.what()),
                  "script:2: frame 12 is past the run's end: it plays frames 0 to 9 (see "
                  "--frames)");
    }
}

}  // namespace
