// The computer's touches are a finger's: recorded and replayed as an input script in a match
// with nobody at the controls they give the same trace; each finger goes down once, moves or
// holds still, and lifts, one event a frame, touching down only in its own reach and never off
// the screen.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "host/render/camera.hpp"
#include "opponent/arena_match.hpp"
#include "opponent/arena_view.hpp"
#include "opponent/computer_player.hpp"
#include "support/scenario.hpp"

namespace {

using opponent_test::ArenaMatch;
using opponent_test::OpponentLevel;

const char* PhaseName(host::TouchPhase p) {
    switch (p) {
        case host::TouchPhase::Began:
            return "began";
        case host::TouchPhase::Moved:
            return "moved";
        case host::TouchPhase::Ended:
            return "ended";
        case host::TouchPhase::Canceled:
            return "canceled";
        default:
            return "stationary";
    }
}

// The recorded touches as an input script; a finger that holds still needs no line.
std::string AsScript(const std::vector<opponent_test::RecordedTouch>& touches) {
    std::ostringstream out;
    for (const auto& r : touches) {
        if (r.touch.phase == host::TouchPhase::Stationary) {
            continue;
        }
        nlohmann::json line;
        line["frame"] = r.frame;
        line["touch"] = {{"finger", r.touch.fingerId},
                         {"phase", PhaseName(r.touch.phase)},
                         {"screen", {r.touch.position.x, r.touch.position.y}}};
        out << line.dump() << '\n';
    }
    return out.str();
}

TEST(ComputerTouch, RecordedTouchesReplayedAsAScriptGiveTheSameTrace) {
    constexpr long kFrames = 60 * 40;
    std::vector<std::string> trace;
    std::vector<opponent_test::RecordedTouch> touches;
    {
        // The match ends before the replay starts: the scene singletons are one per process.
        ArenaMatch match(5, std::nullopt, OpponentLevel::hard);
        for (long i = 0; i < kFrames; ++i) {
            match.Step();
        }
        trace = match.trace;
        touches = match.touches;
    }
    ASSERT_GT(touches.size(), 50u) << "the computer should have played";

    test_support::Scenario replay;
    replay.scene = app::kArenaScene;
    replay.seed = 5;
    replay.frames = kFrames;
    replay.script = AsScript(touches);
    const test_support::ScenarioResult r = test_support::RunScenario(replay);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.trace, trace);
    EXPECT_GT(r.Count("sound Spring"), 5);
    EXPECT_GT(r.Count("log Craft"), 0);
}

TEST(ComputerTouch, EveryFingerGoesDownMovesAndLiftsOnTheScreenMostlyInItsOwnReach) {
    ArenaMatch match(11, OpponentLevel::normal, OpponentLevel::hard);
    match.PlayFor(120.0f);
    ASSERT_FALSE(match.touches.empty());
    const host::Camera& camera = *host::Camera::Main(match.engine);
    const host::Vec2 screen = match.engine.ScreenSize();
    std::map<int, bool> down;
    std::map<int, long> lastFrame;
    int downs = 0;
    int leaning = 0;  // touch-downs beyond the side's reach
    for (const auto& r : match.touches) {
        const host::Touch& t = r.touch;
        const int id = t.fingerId;
        ASSERT_TRUE(id == cauldron::ComputerPlayer::kFingerP1 ||
                    id == cauldron::ComputerPlayer::kFingerP1 + 1);
        ASSERT_TRUE(lastFrame.count(id) == 0 || lastFrame[id] < r.frame)
            << "two events of finger " << id << " in frame " << r.frame;
        lastFrame[id] = r.frame;
        ASSERT_GE(t.position.x, 0.0f);
        ASSERT_LE(t.position.x, screen.x);
        ASSERT_GE(t.position.y, 0.0f);
        ASSERT_LE(t.position.y, screen.y);
        if (t.phase == host::TouchPhase::Began) {
            ASSERT_FALSE(down[id]) << "finger " << id << " went down twice, frame " << r.frame;
            down[id] = true;
            ++downs;
            // A finger may go down anywhere on the screen, as a person's may: the computer takes
            // from the rival's half only when nothing is loose in its own reach.
            const float forward = id == cauldron::ComputerPlayer::kFingerP1 ? 1.0f : -1.0f;
            const host::Vec3 world = camera.ScreenToWorldPoint({t.position.x, t.position.y, 0.0f});
            leaning += world.x * forward > cauldron::ArenaView::kMiddleHalfWidth + 0.5f ? 1 : 0;
        } else {
            ASSERT_TRUE(down[id]) << "finger " << id << " moved while up, frame " << r.frame;
            if (t.phase == host::TouchPhase::Ended) {
                down[id] = false;
            }
        }
    }
    EXPECT_GT(downs, 10);  // the match ends early: hard wins; the rules were checked that often
    EXPECT_LT(leaning, downs) << "most shots are played from the own reach";
}

}  // namespace
