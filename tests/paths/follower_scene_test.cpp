// The opening scene as the game plays it: from the start to the load of the menu.

#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/build_list.hpp"
#include "support/scenario.hpp"

namespace cauldron::paths {
namespace {

using test_support::RunScenario;
using test_support::Scenario;
using test_support::ScenarioResult;

TEST(FollowerSceneTest, EveryRandomPathEndsInTheMenu) {
    std::set<long> endFrames;
    for (const std::uint64_t seed : {1u, 2u, 3u, 7u, 42u, 1234u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Scenario s;
        s.scene = app::kFollowerScene;
        s.untilScene = app::kMenuScene;
        s.frames = 60L * 30L;  // far longer than the longest path takes
        s.seed = seed;
        const ScenarioResult r = RunScenario(s);
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        ASSERT_FALSE(r.trace.empty()) << r.errors;
        EXPECT_EQ(r.trace.front(), "0 scene 3");
        const int end = r.Find(" scene 0");
        ASSERT_GE(end, 0) << r.errors;
        // Nothing went wrong on the way.
        EXPECT_EQ(r.Find(" log Error"), -1);
        // These seeds all make paths that take a good part of a second or more to travel, so
        // the menu did not load before the orbs moved.
        EXPECT_GT(r.FrameOf(end), 30);
        endFrames.insert(r.FrameOf(end));
    }
    // The seed shapes the path, and with it how long the travel takes.
    EXPECT_GT(endFrames.size(), 3u);
}

}  // namespace
}  // namespace cauldron::paths
