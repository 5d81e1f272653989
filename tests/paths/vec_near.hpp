/*
 * Compares float points coordinate by coordinate and returns gtest assertion results, so a test
 * wraps a call in EXPECT_TRUE and still sees the coordinates when it fails. The list form checks
 * the lengths, then hands each pair to the single-point form with the default tolerance.
 */
#pragma once
// Tolerant comparison of 2D points for path tests, with a readable failure message.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/core/vec.hpp"

namespace cauldron::paths::test {

/// Allowed difference per coordinate: a few float steps at the magnitudes the tests use.
inline constexpr float kNear = 1e-4f;

inline std::string Show(host::Vec2 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ")";
    return out.str();
}

inline ::testing::AssertionResult VecNear(host::Vec2 actual, host::Vec2 expected,
                                          float tolerance = kNear) {
    // The bound is inclusive and applies to x and y separately. A NaN coordinate fails, because
    // comparing it gives false.
    if (std::fabs(actual.x - expected.x) <= tolerance &&
        std::fabs(actual.y - expected.y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

inline ::testing::AssertionResult VecListNear(const std::vector<host::Vec2>& actual,
                                              const std::vector<host::Vec2>& expected) {
    std::ostringstream all;
    for (const host::Vec2 v : actual) {
        all << Show(v) << " ";
    }
    // Lengths must match before the loop, which indexes expected by positions in actual.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << actual.size() << " points instead of " << expected.size() << ": " << all.str();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (!VecNear(actual[i], expected[i])) {
            return ::testing::AssertionFailure()
                   << "point " << i << " is " << Show(actual[i]) << " instead of "
                   << Show(expected[i]) << ": " << all.str();
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace cauldron::paths::test
