/*
 * Generates repeatable random numbers with xoshiro128**, its four state words filled from one seed
 * by SplitMix64. Both ranges draw through Below, which takes one or more words from NextU32, so
 * the same seed gives the same values only for the same calls in the same order.
 */
#include "host/core/random.hpp"

namespace host {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must be 1 to 31, since a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

// Both ends can come up: the step runs from 0 to kFloatSteps inclusive.
float Random::Range(float a, float b) {
    return Blend(static_cast<std::uint32_t>(Below(std::uint64_t{kFloatSteps} + 1)), a, b);
}

float Random::Blend(std::uint32_t step, float a, float b) {
    // Blending in double keeps the two ends exact.
    if (step == 0) {
        return a;
    }
    if (step >= kFloatSteps) {
        return b;
    }
    const double u = static_cast<double>(step) / static_cast<double>(kFloatSteps);
    return static_cast<float>(static_cast<double>(a) * (1.0 - u) + static_cast<double>(b) * u);
}

// `span` must be 1 to 2^32. For 10, 2^32 leaves remainder 6, so the six highest words are drawn
// again.
std::uint64_t Random::Below(std::uint64_t span) {
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t v = 0;
    do {
        v = NextU32();
    } while (v >= limit);
    return v % span;
}

// `b` is excluded. An empty range returns `a` without advancing the state; 64-bit arithmetic keeps
// `b - a` from overflowing.
int Random::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(Below(span)));
}

}  // namespace host
