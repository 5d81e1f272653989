/*
 * Scrambles a 64-bit counter into numbers, so equal seeds give equal sequences.
 */
#include "assets/rng.hpp"

namespace assets {

Rng::Rng(std::uint64_t seed) : state_(seed) {}

std::uint32_t Rng::NextU32() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Rng::Unit() {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f);
}

float Rng::Range(float a, float b) {
    return a + (b - a) * Unit();
}

}  // namespace assets
