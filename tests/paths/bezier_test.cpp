/*
 * Checks quadratic and cubic Bézier evaluation at the same parameters, with fixed control points
 * for each curve. Every parameter runs as its own test, which compares both results with points
 * worked out by hand, inside 0 to 1 and beyond it.
 */
#include "paths/bezier.hpp"

#include <gtest/gtest.h>

#include "vec_near.hpp"

namespace cauldron::paths {
namespace {

using host::Vec2;
using test::VecNear;

struct CurveCase {
    float t;
    // At t = 0.25, y is 2 * 0.75 * 0.25 * 10 = 3.75.
    Vec2 quadratic;  // on (0, 0), (5, 10), (10, 0)
    // At t = 0.25, y is 3 * 0.75² * 0.25 * 10 + 3 * 0.75 * 0.25² * 10 = 5.625.
    Vec2 cubic;      // on (0, 0), (0, 10), (10, 10), (10, 0)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CurveCase.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << "t=" << c.t;
}

class BezierCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(BezierCurveTest, PointAtParameter) {
    const CurveCase c = GetParam();
    EXPECT_TRUE(VecNear(Bezier::QuadraticCurve({0.0f, 0.0f}, {5.0f, 10.0f}, {10.0f, 0.0f}, c.t),
                        c.quadratic));
    EXPECT_TRUE(
        VecNear(Bezier::CubicCurve({0.0f, 0.0f}, {0.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, 0.0f}, c.t),
                c.cubic));
}

// Inside 0–1 the Bernstein forms; outside, clamping keeps the end points instead of the
// polynomial running on.
INSTANTIATE_TEST_SUITE_P(Parameters, BezierCurveTest,
                         ::testing::Values(CurveCase{0.25f, {2.5f, 3.75f}, {1.5625f, 5.625f}},
                                           CurveCase{0.5f, {5.0f, 5.0f}, {5.0f, 7.5f}},
                                           CurveCase{0.75f, {7.5f, 3.75f}, {8.4375f, 5.625f}},
                                           CurveCase{0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},
                                           CurveCase{-0.5f, {0.0f, 0.0f}, {0.0f, 0.0f}},
                                           CurveCase{-10.0f, {0.0f, 0.0f}, {0.0f, 0.0f}},
                                           CurveCase{1.0f, {10.0f, 0.0f}, {10.0f, 0.0f}},
                                           CurveCase{1.5f, {10.0f, 0.0f}, {10.0f, 0.0f}},
                                           CurveCase{10.0f, {10.0f, 0.0f}, {10.0f, 0.0f}}));

}  // namespace
}  // namespace cauldron::paths
