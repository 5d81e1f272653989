#pragma once
// The one seeded random source of the game. Its own generator (xoshiro128**, seeded through
// splitmix64) so that a seed replays the same match with every compiler and library.

#include <array>
#include <cstdint>

namespace host {

class Random {
  public:
    /// A source whose sequence is fixed by `seed`.
    explicit Random(std::uint64_t seed = 0);
    /// Restarts the sequence of `seed`.
    void Seed(std::uint64_t seed);
    /// Uniform float in [a, b]; both ends can occur.
    float Range(float a, float b);
    /// Uniform integer in [a, b), the upper end excluded; returns a when b <= a.
    int Range(int a, int b);
    /// The next raw 32-bit value.
    std::uint32_t NextU32();

    /// Number of evenly spaced steps from a to b that a float draw picks from (2^24 + 1 values).
    static constexpr std::uint32_t kFloatSteps = std::uint32_t{1} << 24;
    /// The value of step `step` (0 to `kFloatSteps`) from a to b: step 0 is exactly a and step
    /// `kFloatSteps` exactly b, so both ends of `Range(a, b)` can occur.
    static float Blend(std::uint32_t step, float a, float b);
    /// The generator's whole state, for the state hash: equal states draw equal sequences.
    const std::array<std::uint32_t, 4>& State() const { return state_; }

  private:
    std::uint64_t Below(std::uint64_t span);  // uniform in [0, span), span <= 2^32
    std::array<std::uint32_t, 4> state_{};
};

}  // namespace host
