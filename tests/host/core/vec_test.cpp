// The shared vectors: normalising gives zero for lengths of 0.00001 or less, lerp clamps its
// parameter, move-towards never overshoots.

#include <gtest/gtest.h>

#include "host/core/vec.hpp"

namespace {

using host::Vec2;
using host::Vec3;

// Each table row holds an input and the direction expected from it: (3, 4, 0) has length 5 and
// gives (0.6, 0.8, 0), while (3e-6, 4e-6, 0) has length 5e-6 and gives zero.
TEST(Vec, NormalizedIsUnitLengthOrZeroBelowTheEpsilon) {
    struct Case {
        Vec3 v;
        Vec3 expected;
    };
    const Case cases[] = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},   {{0.0f, -2.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {{2e-5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},  // just above the epsilon
        {{1e-5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},  // at the epsilon: zero
        {{3e-6f, 4e-6f, 0.0f}, {0.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.x << ", " << c.v.y);
        const Vec3 n = c.v.Normalized();
        EXPECT_NEAR(n.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(n.y, c.expected.y, 1e-6f);
        // One expected value serves both types only because every row has z = 0; with another z,
        // dropping it would change the length and so the result.
        const Vec2 n2 = c.v.XY().Normalized();
        EXPECT_NEAR(n2.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(n2.y, c.expected.y, 1e-6f);
    }
}

TEST(Vec, LerpClampsItsParameter) {
    const Vec2 a{1.0f, 1.0f};
    const Vec2 b{3.0f, -1.0f};
    // Unclamped, -0.5 would give (0, 2), and 7 below would give (15, -13).
    EXPECT_EQ(Vec2::Lerp(a, b, -0.5f), a);
    EXPECT_EQ(Vec2::Lerp(a, b, 0.0f), a);
    // 1 + 2 * 0.25 = 1.5 and 1 - 2 * 0.25 = 0.5, both exact in binary, so equality can be tested.
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Vec2::Lerp(a, b, 0.25f), (Vec2{1.5f, 0.5f}));
    EXPECT_EQ(Vec2::Lerp(a, b, 1.0f), b);
    EXPECT_EQ(Vec2::Lerp(a, b, 7.0f), b);
    EXPECT_EQ(Vec3::Lerp({0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 0.0f}, 2.0f), (Vec3{2.0f, 4.0f, 0.0f}));
}

TEST(Vec, MoveTowardsStepsAndStopsAtTheTarget) {
    struct Case {
        Vec2 from;
        Vec2 to;
        float maxDelta;
        Vec2 expected;
    };
    // From (0, 0) to (3, 4) the distance is 5, so a step of 1 covers a fifth of each component.
    const Case cases[] = {
        {{0.0f, 0.0f}, {3.0f, 4.0f}, 1.0f, {0.6f, 0.8f}},    // one step of length 1
        {{0.0f, 0.0f}, {3.0f, 4.0f}, 5.0f, {3.0f, 4.0f}},    // exactly reaches
        {{0.0f, 0.0f}, {3.0f, 4.0f}, 50.0f, {3.0f, 4.0f}},   // never overshoots
        {{2.0f, 2.0f}, {2.0f, 2.0f}, 1.0f, {2.0f, 2.0f}},    // already there
        {{0.0f, 0.0f}, {0.0f, 2.0f}, 0.0f, {0.0f, 0.0f}},    // no step
        {{0.0f, 0.0f}, {0.0f, 2.0f}, -1.0f, {0.0f, -1.0f}},  // a negative step moves away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxDelta);
        const Vec2 got = Vec2::MoveTowards(c.from, c.to, c.maxDelta);
        EXPECT_NEAR(got.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6f);
        // The same rows run through the 3D version; z is not compared.
        const Vec3 got3 = Vec3::MoveTowards(Vec3(c.from), Vec3(c.to), c.maxDelta);
        EXPECT_NEAR(got3.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(got3.y, c.expected.y, 1e-6f);
    }
}

}  // namespace
