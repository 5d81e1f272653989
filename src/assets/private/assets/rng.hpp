#pragma once
// The assets' own seeded generator: every sprite speck and every noise sample comes from a fixed
// seed, so a build always draws and synthesizes the same bytes.

#include <cstdint>

namespace assets {

class Rng {
  public:
    /// A generator whose sequence is fixed by `seed`.
    explicit Rng(std::uint64_t seed);
    /// The next raw 32-bit value.
    std::uint32_t NextU32();
    /// Uniform float in [0, 1).
    float Unit();
    /// Uniform float in [a, b).
    float Range(float a, float b);

  private:
    std::uint64_t state_;  // splitmix64 state
};

/// A well-mixed 32-bit hash of a lattice point and a seed, for noise that needs no state.
inline std::uint32_t HashPoint(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

}  // namespace assets
