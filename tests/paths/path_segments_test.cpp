#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "paths/path.hpp"
#include "support/case_name.hpp"
#include "vec_near.hpp"

namespace cauldron::paths {
namespace {

using host::Vec2;
using test::VecNear;

const float kH = 5.0f / std::sqrt(2.0f);

struct ControlsCase {
    std::string name;
    std::vector<Vec2> points;
    std::vector<Segment> expected;  // anchors and controls of every segment
};
using test_support::PrintTo;

class PathControlsTest : public ::testing::TestWithParam<ControlsCase> {};

TEST_P(PathControlsTest, PlacesEveryControl) {
    const ControlsCase& c = GetParam();
    Path path;
    path.SetSegments(c.points);
    const std::vector<Segment>& got = path.Segments();
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        EXPECT_TRUE(VecNear(got[i].p0.anchor, c.expected[i].p0.anchor));
        EXPECT_TRUE(VecNear(got[i].p0.control, c.expected[i].p0.control));
        EXPECT_TRUE(VecNear(got[i].p1.control, c.expected[i].p1.control));
        EXPECT_TRUE(VecNear(got[i].p1.anchor, c.expected[i].p1.anchor));
    }
}

Segment Seg(Vec2 a0, Vec2 c0, Vec2 c1, Vec2 a1) {
    return Segment(Point(a0, c0), Point(a1, c1));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PathControlsTest,
    ::testing::Values(
        // A lone segment: its end control is still at the origin when the start control is set
        // halfway to it, and the end control then goes halfway to the start control.
        ControlsCase{"LoneSegmentAtOrigin",
                     {{0.0f, 0.0f}, {10.0f, 0.0f}},
                     {Seg({0.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}, {10.0f, 0.0f})}},
        ControlsCase{"LoneSegmentAwayFromOrigin",
                     {{10.0f, 0.0f}, {20.0f, 0.0f}},
                     {Seg({10.0f, 0.0f}, {5.0f, 0.0f}, {12.5f, 0.0f}, {20.0f, 0.0f})}},
        ControlsCase{"StraightLine",
                     {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}},
                     {Seg({0.0f, 0.0f}, {2.5f, 0.0f}, {5.0f, 0.0f}, {10.0f, 0.0f}),
                      Seg({10.0f, 0.0f}, {15.0f, 0.0f}, {17.5f, 0.0f}, {20.0f, 0.0f})}},
        // At the corner both controls lie on the bisector towards (1, 1).
        ControlsCase{
            "RightAngle",
            {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}},
            {Seg({0.0f, 0.0f}, {(10.0f - kH) / 2.0f, -kH / 2.0f}, {10.0f - kH, -kH}, {10.0f, 0.0f}),
             Seg({10.0f, 0.0f}, {10.0f + kH, kH}, {(20.0f + kH) / 2.0f, (10.0f + kH) / 2.0f},
                 {10.0f, 10.0f})}},
        // Unequal neighbours: each inner control is half the distance to the anchor on the far
        // side, so the control before (4, 0) reaches back past the start to (-2, 0) and the start
        // control lies halfway between the start anchor and it.
        ControlsCase{"UnequalLegs",
                     {{0.0f, 0.0f}, {4.0f, 0.0f}, {16.0f, 0.0f}},
                     {Seg({0.0f, 0.0f}, {-1.0f, 0.0f}, {-2.0f, 0.0f}, {4.0f, 0.0f}),
                      Seg({4.0f, 0.0f}, {6.0f, 0.0f}, {11.0f, 0.0f}, {16.0f, 0.0f})}}),
    [](const ::testing::TestParamInfo<ControlsCase>& info) { return info.param.name; });

TEST(PathSetSegmentsTest, FewerThanTwoPointsAddNothing) {
    for (const std::vector<Vec2>& points : {std::vector<Vec2>{}, std::vector<Vec2>{{1.0f, 2.0f}}}) {
        Path fresh;
        fresh.SetSegments(points);
        EXPECT_TRUE(fresh.Segments().empty());

        // A path that already has segments keeps them untouched, controls included.
        Path built;
        built.SetSegments({{10.0f, 0.0f}, {20.0f, 0.0f}});
        built.SetSegments(points);
        ASSERT_EQ(built.Segments().size(), 1u);
        EXPECT_TRUE(VecNear(built.Segments()[0].p0.control, {5.0f, 0.0f}));
        EXPECT_TRUE(VecNear(built.Segments()[0].p1.control, {12.5f, 0.0f}));
    }
}

TEST(PathSetSegmentsTest, AppendingAContinuingChainEqualsOneCall) {
    Path once;
    once.SetSegments({{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}});
    Path twice;
    twice.SetSegments({{0.0f, 0.0f}, {10.0f, 0.0f}});
    twice.SetSegments({{10.0f, 0.0f}, {20.0f, 0.0f}});

    ASSERT_EQ(twice.Segments().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        EXPECT_TRUE(VecNear(twice.Segments()[i].p0.control, once.Segments()[i].p0.control));
        EXPECT_TRUE(VecNear(twice.Segments()[i].p1.control, once.Segments()[i].p1.control));
    }
}

TEST(PathSetSegmentsTest, AppendingADisjointChainKeepsTheOldSegments) {
    Path path;
    path.SetSegments({{0.0f, 0.0f}, {10.0f, 0.0f}});
    path.SetSegments({{50.0f, 0.0f}, {60.0f, 0.0f}});

    const std::vector<Segment>& s = path.Segments();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(VecNear(s[0].p0.anchor, {0.0f, 0.0f}));
    EXPECT_TRUE(VecNear(s[0].p1.anchor, {10.0f, 0.0f}));
    EXPECT_TRUE(VecNear(s[0].p1.control, {5.0f, 0.0f}));
    // The end controls are placed again over the whole list: the old first segment's start
    // control now sits halfway to its end control.
    EXPECT_TRUE(VecNear(s[0].p0.control, {2.5f, 0.0f}));
    // Nothing ends at (50, 0), so the new start control has no length and no old end control
    // is bent towards it.
    EXPECT_TRUE(VecNear(s[1].p0.control, {50.0f, 0.0f}));
    EXPECT_TRUE(VecNear(s[1].p1.control, {55.0f, 0.0f}));
}

TEST(PathSetSegmentsTest, RepeatedAnchorWritesTheEarliestSegmentEndingThere) {
    // (10, 0) is visited twice. The segment starting there the second time looks its predecessor
    // up by anchor, finds the first segment, and sets that one's end control.
    Path path;
    path.SetSegments({{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}});

    const std::vector<Segment>& s = path.Segments();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_TRUE(VecNear(s[0].p1.control, {5.0f, 0.0f}));
    EXPECT_TRUE(VecNear(s[0].p0.control, {2.5f, 0.0f}));
    EXPECT_TRUE(VecNear(s[2].p1.control, {0.0f, 0.0f}));
    EXPECT_TRUE(VecNear(s[3].p0.control, {15.0f, 0.0f}));
    // Going straight back the way it came leaves no direction: both controls sit on the anchor.
    EXPECT_TRUE(VecNear(s[1].p1.control, {10.0f, 10.0f}));
    EXPECT_TRUE(VecNear(s[2].p0.control, {10.0f, 10.0f}));
}

}  // namespace
}  // namespace cauldron::paths
