#pragma once
// Smooth value noise for stone, wood grain and floor textures.

#include <cstdint>

#include "host/core/vec.hpp"

namespace assets {

/// Smoothly interpolated lattice noise in [0, 1]; one lattice cell is one unit of `p`.
float ValueNoise(host::Vec2 p, std::uint32_t seed);
/// Value noise that repeats every `period` units in x and y (period ≥ 1), for tileable
/// textures.
float TileableNoise(host::Vec2 p, int period, std::uint32_t seed);
/// `octaves` layers of value noise, each twice the frequency and half the weight of the last,
/// in [0, 1].
float FractalNoise(host::Vec2 p, int octaves, std::uint32_t seed);
/// Fractal noise repeating every `period` units of the first octave.
float TileableFractalNoise(host::Vec2 p, int period, int octaves, std::uint32_t seed);

}  // namespace assets
