#include "paths/follower.hpp"
#include "support/case_name.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_config.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/random.hpp"
#include "vec_near.hpp"

namespace cauldron::paths {
namespace {

using host::Vec2;
using test::VecListNear;
using test::VecNear;

constexpr float kDt = host::Engine::kDeltaTime;

// The follower's sampled list for `seed`, drawn the way its start-up draws: a bound from
// [2, 20) before every point, then x, then y from [-50, 50].
std::vector<Vec2> SampledPoints(const std::uint64_t seed, const float spacing, const float step) {
    host::Random random(seed);
    std::vector<Vec2> drawn;
    while (static_cast<int>(drawn.size()) < random.Range(2, 20)) {
        const float x = random.Range(-50.0f, 50.0f);
        const float y = random.Range(-50.0f, 50.0f);
        drawn.emplace_back(x, y);
    }
    Path path;
    path.SetSegments(drawn);
    return path.CalculateEvenlySpacedPoints(spacing, step);
}

// A spacing at which the path of `seed` samples to exactly `count` points.
float SpacingFor(const std::uint64_t seed, const float step, const std::size_t count) {
    float low = 0.01f;  // gives more points than `count`
    float high = 1.0e4f;
    for (int i = 0; i < 80; ++i) {
        const float mid = (low + high) * 0.5f;
        const std::size_t n = SampledPoints(seed, mid, step).size();
        if (n == count) {
            return mid;
        }
        (n > count ? low : high) = mid;
    }
    ADD_FAILURE() << "no spacing gives " << count << " points for seed " << seed;
    return low;
}

// A float written so that reading it back gives the same float.
std::string Exact(const float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

// Writes `text` to a file named after the running test and `name`, so that tests run in
// parallel never share one.
std::string WriteFile(const std::string& name, const std::string& text) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string own = std::string(info->test_suite_name()) + "." + info->name() + "." + name;
    std::replace(own.begin(), own.end(), '/', '_');
    const std::filesystem::path file = std::filesystem::path(CC_TEST_OUT) / own;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
}

class FollowerTest : public ::testing::Test {
  protected:
    // Plays a scene of two orbs and a follower with `fields` (JSON members) on seed `seed`.
    // Scene 0 of the build list is a one-object scene when `menuLoads`, else a missing file, so
    // that a requested load only logs an error and the orbs stay to be looked at.
    void Load(const std::string& fields, const std::uint64_t seed, const bool menuLoads,
              const std::string& object1 = "Orb1") {
        const std::string menu =
            menuLoads ? WriteFile("follower_menu.json", R"({"objects": [{"name": "Menu"}]})")
                      : (std::filesystem::path(CC_TEST_OUT) / "no_such_menu.json").string();
        const std::string scene = WriteFile("follower_scene.json", R"({"objects": [
            {"name": "Orb1"}, {"name": "Orb2"},
            {"name": "Path", "components": [{"type": "Follower",
                "object1": ")" + object1 + R"(", "object2": "Orb2", )" +
                                                                       fields + "}]}]}");
        host::EngineConfig config = app::GameConfig(seed);
        config.buildList = {menu};
        engine = std::make_unique<host::Engine>(config);
        engine->SetTraceSink([this](host::TraceKind kind, std::string_view text) {
            if (kind == host::TraceKind::Scene) {
                scenes.push_back(std::to_string(engine->Frame()) + " " + std::string(text));
            }
        });
        engine->Log().AddSink([this](std::string_view line) {
            log.push_back(std::to_string(engine->Frame()) + " " + std::string(line));
        });
        engine->LoadSceneFileNow(scene);
        scenes.clear();
    }
    void Frame() { engine->Step(host::FrameInput{}); }
    Follower& follower() const { return *engine->Find("Path")->GetComponent<Follower>(); }
    host::Object& Orb(const char* name) const { return *engine->Find(name); }
    Vec2 At(const char* name) const { return Orb(name).Position().XY(); }

    std::unique_ptr<host::Engine> engine;
    std::vector<std::string> scenes;  // "<frame> <index>" of every scene loaded after the start
    std::vector<std::string> log;     // "<frame> <line>"
};

TEST_F(FollowerTest, StartUpSamplesTheRandomPathAndPlacesTheOrbsAtItsEnds) {
    const std::vector<Vec2> expected = SampledPoints(7, 1.5f, 0.01f);
    ASSERT_GE(expected.size(), 6u);
    // Standing still, each orb sits on its first target and eats it in the first frame.
    Load(R"("spacing": 1.5, "timeInterval": 0.01, "pathSpeed": 0)", 7, false);
    Frame();
    EXPECT_TRUE(VecNear(At("Orb1"), expected.front()));
    EXPECT_TRUE(VecNear(At("Orb2"), expected.back()));
    EXPECT_EQ(Orb("Orb1").Position().z, 0.0f);
    EXPECT_TRUE(VecListNear(follower().Points(),
                            std::vector<Vec2>(expected.begin() + 1, expected.end() - 1)));
    EXPECT_FALSE(follower().Finished());
}

TEST_F(FollowerTest, FourEntriesEndTheTravelInTheSecondFrameAndLoadTheMenuInTheThird) {
    const float spacing = SpacingFor(3, 0.01f, 4);
    const std::vector<Vec2> e = SampledPoints(3, spacing, 0.01f);
    ASSERT_EQ(e.size(), 4u);
    Load(R"("spacing": )" + Exact(spacing) +
             R"(, "timeInterval": 0.01, "pathSpeed": 30, "straigthSpeed": 12)",
         3, true);

    Frame();
    EXPECT_TRUE(VecListNear(follower().Points(), {e[1], e[2]}));
    EXPECT_FALSE(follower().Finished());
    EXPECT_TRUE(Orb("Orb2").ActiveSelf());

    Frame();
    EXPECT_TRUE(follower().Finished());
    EXPECT_FALSE(Orb("Orb2").ActiveSelf());
    EXPECT_TRUE(VecNear(follower().Direction(), (e[2] - e[1]).Normalized()));
    // Both still took their step along the path in that frame.
    EXPECT_TRUE(VecNear(At("Orb1"), Vec2::MoveTowards(e[0], e[1], 30.0f * kDt)));
    EXPECT_TRUE(scenes.empty());

    Frame();
    EXPECT_EQ(scenes, std::vector<std::string>{"2 0"});
    EXPECT_NE(engine->Find("Menu"), nullptr);
}

TEST_F(FollowerTest, ThreeEntriesEndTheTravelInTheFirstFrameThenTheFirstOrbLeaves) {
    const float spacing = SpacingFor(11, 0.01f, 3);
    const std::vector<Vec2> e = SampledPoints(11, spacing, 0.01f);
    ASSERT_EQ(e.size(), 3u);
    Load(R"("spacing": )" + Exact(spacing) +
             R"(, "timeInterval": 0.01, "pathSpeed": 30, "straigthSpeed": 12)",
         11, false);

    Frame();
    EXPECT_TRUE(follower().Finished());
    EXPECT_FALSE(Orb("Orb2").ActiveSelf());
    EXPECT_TRUE(VecNear(follower().Direction(), (e[1] - e[0]).Normalized()));
    EXPECT_NEAR(follower().Direction().Magnitude(), 1.0f, 1e-6f);
    EXPECT_EQ(follower().Points().size(), 3u);
    EXPECT_TRUE(log.empty());

    // One straight step of 12 units per second, and the menu is asked for in the same frame.
    const Vec2 before = At("Orb1");
    Frame();
    EXPECT_TRUE(VecNear(At("Orb1"), before + follower().Direction() * (12.0f * kDt)));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("1 Error in loading scene 0: ", 0), 0u) << log[0];
}

struct ReachCase {
    std::string name;
    float gap;  // distance left to the target after the move, world units
    bool eaten;
};
using test_support::PrintTo;

class FollowerReachTest : public FollowerTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(FollowerReachTest, TargetWithinTheBoundIsEatenInTheSameFrame) {
    const ReachCase& c = GetParam();
    const std::vector<Vec2> e = SampledPoints(5, 1.0f, 0.01f);
    ASSERT_GE(e.size(), 8u);
    // In frame 0 the first orb eats the start point; in frame 1 it stops `gap` short of the next.
    const float speed = (Vec2::Distance(e[0], e[1]) - c.gap) / kDt;
    Load(R"("spacing": 1, "timeInterval": 0.01, "pathSpeed": )" + Exact(speed), 5, false);
    Frame();
    ASSERT_TRUE(VecNear(follower().Points().front(), e[1]));
    Frame();
    EXPECT_NEAR(Vec2::Distance(At("Orb1"), e[1]), c.gap, 1e-4f);
    EXPECT_TRUE(VecNear(follower().Points().front(), c.eaten ? e[2] : e[1]));
}

INSTANTIATE_TEST_SUITE_P(Bound, FollowerReachTest,
                         ::testing::Values(ReachCase{"OnTheTarget", 0.0f, true},
                                           ReachCase{"HalfTheBoundAway", 0.005f, true},
                                           ReachCase{"TwiceTheBoundAway", 0.02f, false}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) {
                             return info.param.name;
                         });

TEST_F(FollowerTest, FinishedFromTheSceneLeavesAndLoadsTheMenuInTheFirstFrame) {
    const std::vector<Vec2> e = SampledPoints(9, 1.5f, 0.01f);
    Load(R"("spacing": 1.5, "timeInterval": 0.01, "finished": true, "direction": [0.6, 0.8],
            "straigthSpeed": 30)",
         9, false);
    Frame();
    EXPECT_TRUE(VecNear(At("Orb1"), e.front() + Vec2{0.6f, 0.8f} * (30.0f * kDt)));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("0 Error in loading scene 0: ", 0), 0u) << log[0];
    EXPECT_TRUE(engine->DebugLines().empty());
}

TEST_F(FollowerTest, SpacingLongerThanThePathLoadsTheMenuInTheFirstFrame) {
    Load(R"("spacing": 100000, "timeInterval": 0.01, "pathSpeed": 30)", 4, false);
    Frame();
    EXPECT_EQ(follower().Points().size(), 1u);
    EXPECT_TRUE(follower().Finished());
    EXPECT_FALSE(Orb("Orb2").ActiveSelf());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("0 Error in loading scene 0: ", 0), 0u) << log[0];

    // With a menu to load, it is there at the end of that first frame.
    Load(R"("spacing": 100000, "timeInterval": 0.01, "pathSpeed": 30)", 4, true);
    Frame();
    EXPECT_EQ(scenes, std::vector<std::string>{"0 0"});
    EXPECT_NE(engine->Find("Menu"), nullptr);
}

TEST_F(FollowerTest, WithoutItsObjectsItSaysSoOnceAndGoesToTheMenu) {
    Load(R"("spacing": 1.5, "timeInterval": 0.01, "pathSpeed": 30)", 2, true, "");
    Frame();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0],
              "0 Follower on \"Path\": object1 and object2 must name objects of the scene; "
              "going straight to the menu");
    EXPECT_EQ(scenes, std::vector<std::string>{"0 0"});
}

TEST_F(FollowerTest, DrawsTheRemainingPointsAndTheLinksToBothOrbs) {
    Load(R"("spacing": 1.5, "timeInterval": 0.01, "pathSpeed": 0)", 7, false);
    Frame();
    const std::vector<Vec2>& left = follower().Points();
    const std::vector<host::Engine::DebugLine>& lines = engine->DebugLines();
    ASSERT_EQ(lines.size(), left.size() + 1);
    const host::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    const host::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i + 1 < left.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_TRUE(VecNear(lines[i].from.XY(), left[i]));
        EXPECT_TRUE(VecNear(lines[i].to.XY(), left[i + 1]));
        EXPECT_EQ(lines[i].color, blue);
    }
    const host::Engine::DebugLine& toFirst = lines[left.size() - 1];
    const host::Engine::DebugLine& toSecond = lines[left.size()];
    EXPECT_TRUE(VecNear(toFirst.from.XY(), left.front()));
    EXPECT_TRUE(VecNear(toFirst.to.XY(), At("Orb1")));
    EXPECT_TRUE(VecNear(toSecond.from.XY(), left.back()));
    EXPECT_TRUE(VecNear(toSecond.to.XY(), At("Orb2")));
    EXPECT_EQ(toFirst.color, green);
    EXPECT_EQ(toSecond.color, green);
    EXPECT_NEAR(toFirst.until - engine->Time() + kDt, Follower::kDebugLineSeconds, 1e-6);
}

}  // namespace
}  // namespace cauldron::paths
