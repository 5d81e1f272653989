#pragma once
// The values the balance fields take in a scene file, kept state or the lab: what the game's
// rules give meaning to, bounded only where more would exhaust memory or time. A slider's range
// is the balance screen's own choice and narrower. Every component with a balance field (the
// record, the balance screen, the settings panel, the score's damage) reads its range here.

#include <cstdint>
#include <limits>

namespace cauldron::balance_range {

/// A field's lowest and highest value and, where the highest is a bound of safety rather than
/// of the rules, why (for the error a value beyond it gets).
struct Bounds {
    std::int32_t min;
    std::int32_t max;
    const char* why = nullptr;
};

inline constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

/// `MaxElements`: 0 or less stops timed spawning, a small value caps it; any value is safe.
inline constexpr Bounds kMaxElements{kIntMin, kIntMax};
/// `Health`: 0 ends the match at the first hit; a negative health has no picture to show.
/// Damage is counted in 32 bits and a strike adds its charge, so the health stays well below
/// the largest 32-bit number.
inline constexpr Bounds kHealth{0, 1'000'000'000, "damage is counted in 32 bits"};
/// A damage count (`_damageP1`, `_damageP2`): 0 up to the largest health.
inline constexpr Bounds kDamage{0, kHealth.max, "damage is counted in 32 bits"};
/// A start count: 0 or less places none; each one is a body placed in the first frame.
inline constexpr Bounds kSpawnStart{kIntMin, 1000,
                                    "each start element is placed in the arena's first frame"};
/// A spawn ratio: 0 or less adds nothing of that kind; a weight, so any size is safe.
inline constexpr Bounds kSpawnRatio{kIntMin, kIntMax};

/// Gives the field a type description added last the range `b` (and its reason).
template <class Description>
Description& Within(Description& d, const Bounds& b) {
    d.Range(b.min, b.max);
    if (b.why != nullptr) {
        d.Because(b.why);
    }
    return d;
}

}  // namespace cauldron::balance_range
