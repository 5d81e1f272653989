/*
 * Makes value noise by hashing integer lattice points to fixed values and blending the four around
 * a point. Single-layer calls go through Lattice and layered ones through Fractal, which sums
 * Lattice at doubling frequencies; in both, a period of 0 means no repeat. FractalNoiseField
 * repeats Fractal's unwrapped sum but remembers each octave's last cell, so a change to the
 * arithmetic or seeds of one must be made in the other.
 */
#include "assets/noise.hpp"

#include <cmath>

#include "assets/rng.hpp"

namespace assets {

namespace {

float LatticeValue(int x, int y, std::uint32_t seed) {
    // Dropping 8 bits of the 32-bit hash leaves 24, which a float holds exactly; dividing by 2^24
    // − 1 maps them to 0–1.
    return static_cast<float>(HashPoint(x, y, seed) >> 8) * (1.0f / 16777215.0f);
}

// The slope is zero at 0 and 1, so neighbouring cells meet without a crease; 0.25 gives 0.15625.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

int Wrap(int v, int period) {
    // The remainder takes the sign of `v`: with period 8, −1 gives −1 and is moved to 7.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

// The blend of a cell's four corner values at fractions `tx`, `ty` (already smoothed).
float Blend(float v00, float v10, float v01, float v11, float tx, float ty) {
    const float top = v00 + (v10 - v00) * tx;
    const float bottom = v01 + (v11 - v01) * tx;
    return top + (bottom - top) * ty;
}

// Bilinear blend of the four lattice values around p; `period` 0 means no wrapping.
float Lattice(host::Vec2 p, int period, std::uint32_t seed) {
    // Floor rather than a bare cast, which would round −0.3 to 0 and put it in the wrong cell.
    const float fx = std::floor(p.x);
    const float fy = std::floor(p.y);
    int x0 = static_cast<int>(fx);
    int y0 = static_cast<int>(fy);
    int x1 = x0 + 1;
    int y1 = y0 + 1;
    if (period > 0) {
        x0 = Wrap(x0, period);
        // The far corner wraps on its own: with period 4, x = 3.5 blends columns 3 and 0.
        x1 = Wrap(x1, period);
        y0 = Wrap(y0, period);
        y1 = Wrap(y1, period);
    }
    return Blend(LatticeValue(x0, y0, seed), LatticeValue(x1, y0, seed), LatticeValue(x0, y1, seed),
                 LatticeValue(x1, y1, seed), Smooth(p.x - fx), Smooth(p.y - fy));
}

std::uint32_t OctaveSeed(std::uint32_t seed, int octave) {
    return seed + static_cast<std::uint32_t>(octave) * 101u;
}

float Fractal(host::Vec2 p, int period, int octaves, std::uint32_t seed) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += Lattice(p, period, OctaveSeed(seed, i)) * weight;
        total += weight;
        weight *= 0.5f;
        p = p * 2.0f;
        // The period doubles along with `p`, so every octave still repeats over the same distance;
        // 0 stays 0.
        period *= 2;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace

float ValueNoise(host::Vec2 p, std::uint32_t seed) {
    return Lattice(p, 0, seed);
}

float TileableNoise(host::Vec2 p, int period, std::uint32_t seed) {
    return Lattice(p, period < 1 ? 1 : period, seed);
}

float FractalNoise(host::Vec2 p, int octaves, std::uint32_t seed) {
    return Fractal(p, 0, octaves, seed);
}

float TileableFractalNoise(host::Vec2 p, int period, int octaves, std::uint32_t seed) {
    return Fractal(p, period < 1 ? 1 : period, octaves, seed);
}

FractalNoiseField::FractalNoiseField(int octaves, std::uint32_t seed)
    : seed_(seed), cells_(static_cast<std::size_t>(octaves > 0 ? octaves : 0)) {}

float FractalNoiseField::At(host::Vec2 p) {
    // The sums of Fractal in the same order, so that the float is the same.
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const float fx = std::floor(p.x);
        const float fy = std::floor(p.y);
        const int x0 = static_cast<int>(fx);
        const int y0 = static_cast<int>(fy);
        Cell& cell = cells_[i];
        // `known` is needed because a fresh cell's 0, 0 is also a real lattice position.
        if (!cell.known || cell.x != x0 || cell.y != y0) {
            const std::uint32_t seed = OctaveSeed(seed_, static_cast<int>(i));
            cell = {true,
                    x0,
                    y0,
                    LatticeValue(x0, y0, seed),
                    LatticeValue(x0 + 1, y0, seed),
                    LatticeValue(x0, y0 + 1, seed),
                    LatticeValue(x0 + 1, y0 + 1, seed)};
        }
        sum += Blend(cell.v00, cell.v10, cell.v01, cell.v11, Smooth(p.x - fx), Smooth(p.y - fy)) *
               weight;
        total += weight;
        weight *= 0.5f;
        p = p * 2.0f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace assets
