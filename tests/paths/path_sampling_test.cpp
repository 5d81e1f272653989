#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "paths/path.hpp"
#include "support/case_name.hpp"
#include "vec_near.hpp"

namespace cauldron::paths {
namespace {

using host::Vec2;
using test::VecListNear;
using test::VecNear;

struct SamplingCase {
    std::string name;
    std::vector<Vec2> points;
    float spacing;
    float timeInverval;
    std::vector<Vec2> expected;
};
using test_support::PrintTo;

class PathSamplingTest : public ::testing::TestWithParam<SamplingCase> {};

TEST_P(PathSamplingTest, PlacesPointsAlongTheSteps) {
    const SamplingCase& c = GetParam();
    Path path;
    path.SetSegments(c.points);
    EXPECT_TRUE(
        VecListNear(path.CalculateEvenlySpacedPoints(c.spacing, c.timeInverval), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PathSamplingTest,
    ::testing::Values(
        // The curve runs straight along x, so the points are plain multiples of the spacing; the
        // end anchor at 10 falls between two of them and is left out.
        SamplingCase{"OneSegment",
                     {{0.0f, 0.0f}, {10.0f, 0.0f}},
                     3.0f,
                     0.1f,
                     {{0.0f, 0.0f}, {3.0f, 0.0f}, {6.0f, 0.0f}, {9.0f, 0.0f}}},
        // 9 lies on the first segment and 12 on the second: the distance left over at the end of
        // the first segment counts towards the first point of the next.
        SamplingCase{"DistanceCarriesAcrossSegments",
                     {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}},
                     3.0f,
                     0.05f,
                     {{0.0f, 0.0f},
                      {3.0f, 0.0f},
                      {6.0f, 0.0f},
                      {9.0f, 0.0f},
                      {12.0f, 0.0f},
                      {15.0f, 0.0f},
                      {18.0f, 0.0f}}},
        // Steps of 0.25 land exactly on t = 1, where the spacing reaches the end anchor; the
        // extra step past 1 evaluates the anchor again, adds no distance and no second copy.
        SamplingCase{"StepLandingOnTheEnd",
                     {{0.0f, 0.0f}, {10.0f, 0.0f}},
                     2.5f,
                     0.25f,
                     {{0.0f, 0.0f}, {2.5f, 0.0f}, {5.0f, 0.0f}, {7.5f, 0.0f}, {10.0f, 0.0f}}}),
    [](const ::testing::TestParamInfo<SamplingCase>& info) { return info.param.name; });

TEST(PathSamplingTest, CurveThatStartsBackwardsIsSampledBackwardsFirst) {
    // Controls (5, 0) and (12.5, 0): the curve first heads away from its end.
    Path path;
    path.SetSegments({{10.0f, 0.0f}, {20.0f, 0.0f}});
    // 10·0.9³ + 3·5·0.1·0.9² + 3·12.5·0.1²·0.9 + 20·0.1³
    EXPECT_TRUE(VecNear(path.GetPointOnBezier(0, 0.1f), {8.8625f, 0.0f}));

    const std::vector<Vec2> sampled = path.CalculateEvenlySpacedPoints(1.0f, 0.1f);
    ASSERT_GE(sampled.size(), 2u);
    EXPECT_TRUE(VecNear(sampled[0], {10.0f, 0.0f}));
    // One unit along the first step, which runs from 10 back to 8.8625.
    EXPECT_TRUE(VecNear(sampled[1], {9.0f, 0.0f}));
    EXPECT_GT(sampled.back().x, 18.0f);
}

TEST(PathSamplingTest, CornerPointsAreOnTheCurve) {
    // On a bent path every sampled point sits on a straight step between two samples of the
    // curve; with a fine step that is within a hair of the curve itself, and the points are
    // `spacing` apart along the way.
    Path path;
    path.SetSegments({{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}});
    const std::vector<Vec2> sampled = path.CalculateEvenlySpacedPoints(0.5f, 0.001f);
    ASSERT_GT(sampled.size(), 30u);
    for (std::size_t i = 1; i < sampled.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_NEAR(Vec2::Distance(sampled[i - 1], sampled[i]), 0.5f, 1e-3f);
    }
    // The curve passes through the corner anchor, so one of the points lies next to it.
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2 p : sampled) {
        nearest = std::fmin(nearest, Vec2::Distance(p, {10.0f, 0.0f}));
    }
    EXPECT_LE(nearest, 0.26f);
}

struct UnusableCase {
    std::string name;
    float spacing;
    float timeInverval;
};

class PathSamplingUnusableTest : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(PathSamplingUnusableTest, GivesOnlyTheStartAnchor) {
    const UnusableCase& c = GetParam();
    Path path;
    path.SetSegments({{1.0f, 2.0f}, {11.0f, 2.0f}, {11.0f, 12.0f}});
    EXPECT_TRUE(
        VecListNear(path.CalculateEvenlySpacedPoints(c.spacing, c.timeInverval), {{1.0f, 2.0f}}));
    EXPECT_TRUE(Path().CalculateEvenlySpacedPoints(c.spacing, c.timeInverval).empty());
}

// Each of these would never end with the plain loop: the distance never reaches the spacing, or
// the parameter never passes 1.
INSTANTIATE_TEST_SUITE_P(
    Limits, PathSamplingUnusableTest,
    ::testing::Values(UnusableCase{"ZeroSpacing", 0.0f, 0.1f},
                      UnusableCase{"NegativeSpacing", -3.0f, 0.1f},
                      UnusableCase{"NanSpacing", std::numeric_limits<float>::quiet_NaN(), 0.1f},
                      UnusableCase{"ZeroStep", 3.0f, 0.0f},
                      UnusableCase{"NegativeStep", 3.0f, -0.5f},
                      UnusableCase{"NanStep", 3.0f, std::numeric_limits<float>::quiet_NaN()}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

TEST(PathSamplingTest, EmptyPathGivesNoPoints) {
    EXPECT_TRUE(Path().CalculateEvenlySpacedPoints(3.0f, 0.1f).empty());
}

TEST(PathSamplingTest, SpacingLongerThanThePathGivesOnlyTheStart) {
    Path path;
    path.SetSegments({{0.0f, 0.0f}, {10.0f, 0.0f}});
    EXPECT_TRUE(VecListNear(path.CalculateEvenlySpacedPoints(50.0f, 0.1f), {{0.0f, 0.0f}}));
}

TEST(PathSamplingTest, PointOnBezierOutsideTheListThrows) {
    Path path;
    path.SetSegments({{0.0f, 0.0f}, {10.0f, 0.0f}});
    EXPECT_TRUE(VecNear(path.GetPointOnBezier(0, 1.0f), {10.0f, 0.0f}));
    EXPECT_THROW(path.GetPointOnBezier(1, 0.5f), std::out_of_range);
    EXPECT_THROW(path.GetPointOnBezier(-1, 0.5f), std::out_of_range);
}

}  // namespace
}  // namespace cauldron::paths
