// The noise field gives FractalNoise's float bit for bit, whichever cells its points come from
// in turn: along a row (the cells it keeps), jumping back and forth, below zero, and on the
// lattice lines themselves.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "assets/noise.hpp"

namespace {

TEST(FractalNoiseField, GivesFractalNoiseBitForBitInAnyOrder) {
    std::vector<host::Vec2> points;
    for (int x = 0; x < 400; ++x) {
        points.push_back({static_cast<float>(x) * 0.06f + 0.03f, 7.31f});  // a shader's row
    }
    for (int i = 0; i < 200; ++i) {
        const float s = static_cast<float>(i);
        points.push_back({(i % 2 == 0 ? 1.0f : -1.0f) * s * 0.37f, -s * 0.11f});  // jumps
    }
    for (int i = -3; i <= 3; ++i) {
        points.push_back({static_cast<float>(i), static_cast<float>(-i)});  // lattice lines
        points.push_back({static_cast<float>(i) - 1e-6f, 0.5f});
    }
    for (const int octaves : {1, 4, 6}) {
        assets::FractalNoiseField field(octaves, 11);
        for (const host::Vec2 p : points) {
            const float want = assets::FractalNoise(p, octaves, 11);
            const float got = field.At(p);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(want))
                << octaves << " octaves at (" << p.x << ", " << p.y << ")";
        }
    }
}

}  // namespace
