// The seeded random source: ranges, both ends of a float draw, the excluded end of an integer
// draw, and the fixed sequence a seed gives (so that a replay matches on every compiler).

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "host/core/random.hpp"

namespace {

using host::Random;

// The order of draws matters: each call moves the state on, so one extra draw inside the source
// would shift all later values.
TEST(Random, FirstValuesOfSeedOneArePinned) {
    // Worked out by hand from splitmix64 seeding and xoshiro128**; a change here breaks every
    // recorded replay.
    Random raw(1);
    const std::vector<std::uint32_t> expected{1695105466u, 1423115009u, 634581793u, 1068227753u,
                                              716759206u};
    for (const std::uint32_t v : expected) {
        EXPECT_EQ(raw.NextU32(), v);
    }
    // Each source below starts afresh from seed 1, so 66, 9 and 93 are the remainders by 100 of
    // the first three raw values above.
    Random ints(1);
    EXPECT_EQ(ints.Range(0, 100), 66);
    EXPECT_EQ(ints.Range(0, 100), 9);
    EXPECT_EQ(ints.Range(0, 100), 93);
    Random floats(1);
    EXPECT_EQ(floats.Range(-2.0f, 3.0f), -1.8192343711853027f);
    EXPECT_EQ(floats.Range(-2.0f, 3.0f), 2.121297836303711f);
    // Seed 0 must work too: a xoshiro state of all zeros would yield zeros forever, so seeding has
    // to spread it first.
    Random zero(0);
    EXPECT_EQ(zero.NextU32(), 3737715805u);
}

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(42);
    Random b(42);
    Random other(43);
    std::vector<float> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.Range(0.0f, 10.0f);
        first.push_back(x);
        EXPECT_EQ(x, b.Range(0.0f, 10.0f));
        // Once one draw has differed, the short circuit stops drawing from `other`; a single
        // difference is enough.
        differs = differs || other.Range(0.0f, 10.0f) != x;
    }
    EXPECT_TRUE(differs);
    // Reseeding after 100 draws must replace the whole state, or the replay below would drift from
    // `first`.
    a.Seed(42);
    for (const float x : first) {
        EXPECT_EQ(a.Range(0.0f, 10.0f), x);
    }
}

TEST(Random, FloatStepsReachBothEndsExactly) {
    struct Case {
        float a;
        float b;
    };
    // Covers a reversed pair, equal ends, and 0.1 and 0.3, which binary floats cannot hold
    // exactly; the ends must still match bit for bit.
    const Case cases[] = {{0.0f, 1.0f},  {-3.5f, 2.25f}, {0.1f, 0.3f},
                          {5.0f, -5.0f}, {7.0f, 7.0f},   {-1e6f, 1e6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << "]");
        EXPECT_EQ(Random::Blend(0, c.a, c.b), c.a);
        EXPECT_EQ(Random::Blend(Random::kFloatSteps, c.a, c.b), c.b);
        const float lo = std::min(c.a, c.b);
        const float hi = std::max(c.a, c.b);
        // The steps must be listed in rising order, as each value is compared with the one before
        // it.
        float previous = c.a;
        for (const std::uint32_t step :
             {1u, 2u, Random::kFloatSteps / 3, Random::kFloatSteps / 2, Random::kFloatSteps - 1}) {
            const float v = Random::Blend(step, c.a, c.b);
            EXPECT_GE(v, lo);
            EXPECT_LE(v, hi);
            // Steps move from a toward b, never back.
            EXPECT_TRUE(c.a <= c.b ? v >= previous : v <= previous) << "step " << step;
            previous = v;
        }
    }
    EXPECT_EQ(Random::Blend(Random::kFloatSteps / 2, 0.0f, 1.0f), 0.5f);
}

TEST(Random, FloatDrawsStayInsideTheRange) {
    Random r(7);
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Range(-0.5f, 0.5f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.5f);
    }
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, IntegerDrawsCoverTheRangeAndNeverTheUpperEnd) {
    struct Case {
        int a;
        int b;
    };
    // The upper end is excluded, so {-5, 5} holds ten values, -5 to 4. With the bounds asserted on
    // each draw, a set of b - a distinct values means none is missing.
    const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {-5, 5}, {10, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << ")");
        Random r(3);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a) << "every value turns up";
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesItsLowerEnd) {
    Random r(5);
    EXPECT_EQ(r.Range(4, 4), 4);
    // With reversed ends the first argument comes back, 9 and not 2.
    EXPECT_EQ(r.Range(9, 2), 9);
    for (int i = 0; i < 1000; ++i) {
        // The width here is 4294967295, too large for an int but just within 32 unsigned bits.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

}  // namespace
