// The computer's touches are a finger's: recorded and replayed as an input script in a match
// with nobody at the controls they give the same trace; each finger goes down once, moves or
// holds still, and lifts, one event a frame, touching down only in its own reach and never off
// the screen.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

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

// A hand pulls toward one point and is set right only now and then: from the touch-down, each
// pull runs along at most three straight lines (the aim at the grab and two later looks), and
// the looks come a reaction time apart, so a quick pull has room for fewer.
TEST(ComputerTouch, APullIsAimedAtTheGrabAndCorrectedAtMostTwice) {
    ArenaMatch match(11, OpponentLevel::expert, OpponentLevel::easy);
    match.PlayFor(120.0f);
    std::map<int, host::Vec2> anchor;
    std::map<int, std::vector<host::Vec2>> directions;  // distinct ones of the pull under way
    int pulls = 0;
    int corrected = 0;
    for (const auto& r : match.touches) {
        const host::Touch& t = r.touch;
        const int id = t.fingerId;
        if (t.phase == host::TouchPhase::Began) {
            anchor[id] = t.position;
            directions[id].clear();
            continue;
        }
        const host::Vec2 d = t.position - anchor[id];
        if (d.Magnitude() > 1.0f) {
            const host::Vec2 dir = d.Normalized();
            auto& seen = directions[id];
            if (seen.empty() || host::Vec2::Distance(seen.back(), dir) > 1e-3f) {
                seen.push_back(dir);
            }
        }
        if (t.phase == host::TouchPhase::Ended) {
            ++pulls;
            EXPECT_LE(directions[id].size(), 3u) << "finger " << id << ", frame " << r.frame;
            corrected += directions[id].size() > 1 ? 1 : 0;
        }
    }
    EXPECT_GT(pulls, 10);
    EXPECT_LT(corrected, pulls) << "most pulls need no second look";
}

}  // namespace
