#include "input/player_input.hpp"
#include "support/case_name.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_config.hpp"
#include "host/core/debug_log.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/physics/rigid_body_2d.hpp"

namespace cauldron {
namespace {

using host::Key;
using host::Vec2;

// A lone dynamic body of mass 1 with a PlayerInput of the given force, far from anything.
std::string BodyScene(const float force) {
    return R"({"objects": [{"name": "Body", "components": [
        {"type": "RigidBody2D", "bodyType": "dynamic", "mass": 1.0},
        {"type": "CircleCollider2D", "radius": 0.5},
        {"type": "PlayerInput", "force": )" +
           std::to_string(force) + R"(}]}]})";
}

// A file name of the running test's own, so that tests run in parallel never share one.
std::string OwnFileName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name() + ".json";
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// An engine playing `json`, written to the running test's own file under the test output folder;
// its log goes to `logSink` from before the load on.
std::unique_ptr<host::Engine> EngineWithScene(const std::string& json,
                                              host::DebugLog::Sink logSink = {}) {
    const std::filesystem::path file = std::filesystem::path(CC_TEST_OUT) / OwnFileName();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
    const host::EngineConfig config = app::GameConfig();
    auto engine = std::make_unique<host::Engine>(config);
    if (logSink) {
        engine->Log().AddSink(std::move(logSink));
    }
    engine->LoadSceneFileNow(file.string());
    return engine;
}

class PlayerInputTest : public ::testing::Test {
  protected:
    // Holds `keys` for one frame and plays one more frame without keys: the forces added in the
    // first frame's update act in the second frame's physics step.
    static Vec2 VelocityAfterHolding(const float force, const std::set<Key>& keys) {
        const auto engine = EngineWithScene(BodyScene(force));
        host::FrameInput held;
        held.heldKeys = keys;
        engine->Step(held);
        engine->Step(host::FrameInput{});
        host::Object* body = engine->Find("Body");
        EXPECT_NE(body, nullptr);
        return body != nullptr ? body->GetComponent<host::RigidBody2D>()->Velocity() : Vec2{};
    }
};

struct KeysCase {
    std::string name;
    float force;
    std::set<Key> keys;
    Vec2 pushes;  // expected velocity in units of force × 10 × frame time / mass
};
using test_support::PrintTo;

class PlayerInputKeysTest : public PlayerInputTest,
                            public ::testing::WithParamInterface<KeysCase> {};

TEST_P(PlayerInputKeysTest, PushesTheBodyOncePerHeldKey) {
    const KeysCase& c = GetParam();
    const Vec2 velocity = VelocityAfterHolding(c.force, c.keys);
    // One frame of a force of 2 × 10 on mass 1: 20 × 1/60 units per second.
    const float unit = 2.0f * PlayerInput::kForceFactor * host::Engine::kDeltaTime;
    EXPECT_NEAR(velocity.x, c.pushes.x * unit, 1e-5f);
    EXPECT_NEAR(velocity.y, c.pushes.y * unit, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PlayerInputKeysTest,
    ::testing::Values(KeysCase{"NoKey", 2.0f, {}, {0.0f, 0.0f}},
                      KeysCase{"Right", 2.0f, {Key::Right}, {1.0f, 0.0f}},
                      KeysCase{"Left", 2.0f, {Key::Left}, {-1.0f, 0.0f}},
                      KeysCase{"Up", 2.0f, {Key::Up}, {0.0f, 1.0f}},
                      KeysCase{"Down", 2.0f, {Key::Down}, {0.0f, -1.0f}},
                      KeysCase{"RightAndUpGoDiagonally", 2.0f, {Key::Right, Key::Up}, {1.0f, 1.0f}},
                      KeysCase{"RightAndLeftCancel", 2.0f, {Key::Right, Key::Left}, {0.0f, 0.0f}},
                      KeysCase{
                          "NegativeForceReverses", -2.0f, {Key::Right, Key::Down}, {-1.0f, 1.0f}},
                      KeysCase{"ZeroForceDoesNothing", 0.0f, {Key::Right, Key::Up}, {0.0f, 0.0f}},
                      KeysCase{"OtherKeysDoNothing", 2.0f, {Key::Enter, Key::F11}, {0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return info.param.name; });

TEST_F(PlayerInputTest, AllFourKeysCancelExactly) {
    const Vec2 velocity = VelocityAfterHolding(3.7f, {Key::Right, Key::Left, Key::Up, Key::Down});
    EXPECT_EQ(velocity.x, 0.0f);
    EXPECT_EQ(velocity.y, 0.0f);
}

TEST(PlayerInputSetupTest, MissingBodyIsReportedOnceAtCreation) {
    std::vector<std::string> lines;
    const auto engine = EngineWithScene(
        R"({"objects": [{"name": "Loose", "components": [{"type": "PlayerInput", "force": 1.0}]}]})",
        [&lines](std::string_view line) { lines.emplace_back(line); });
    host::FrameInput held;
    held.heldKeys = {Key::Right, Key::Up};
    for (int frame = 0; frame < 3; ++frame) {
        engine->Step(held);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("PlayerInput on \"Loose\" needs a RigidBody2D"), std::string::npos)
        << lines[0];
}

}  // namespace
}  // namespace cauldron
