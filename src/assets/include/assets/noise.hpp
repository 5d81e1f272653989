#pragma once
// Smooth value noise for stone, wood grain and floor textures.

#include <cstdint>
#include <vector>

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

/// `FractalNoise` asked at many points in turn, such as a shader's neighbouring pixels: each
/// octave keeps the four lattice values of the cell it was last asked in, so that points in
/// the same cell hash nothing again. The values are those of `FractalNoise`, bit for bit.
class FractalNoiseField {
  public:
    /// The noise of `FractalNoise(p, octaves, seed)`.
    FractalNoiseField(int octaves, std::uint32_t seed);
    /// The noise at `p`, in [0, 1].
    float At(host::Vec2 p);

  private:
    struct Cell {
        bool known = false;
        int x = 0;  // lattice corner at the cell's top left
        int y = 0;
        float v00 = 0.0f;  // the corners' values: (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)
        float v10 = 0.0f;
        float v01 = 0.0f;
        float v11 = 0.0f;
    };
    std::uint32_t seed_;
    std::vector<Cell> cells_;  // one per octave
};

}  // namespace assets
