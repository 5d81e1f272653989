#pragma once
// The values a number field of a scene file accepts. Every number is finite and fits a float;
// a field's description narrows that (sizes above 0, friction 0 to 1, counts up to a ceiling),
// and the loader refuses a value outside with the field's range in the message.

#include <limits>
#include <string>

namespace host {

struct NumberRange {
    double min = -static_cast<double>(std::numeric_limits<float>::max());  ///< lowest value
    double max = static_cast<double>(std::numeric_limits<float>::max());   ///< highest value
    bool aboveMin = false;  ///< `min` itself is refused (for "above 0")
    bool stated = false;    ///< the field's description gave this range
    /// Why `max` is where it is, when it bounds what the game can carry rather than what the
    /// rules mean ("each start element is placed in the first frame"); shown in the message.
    const char* why = nullptr;

    /// True when `v` is finite and within the range.
    bool Contains(double v) const { return v == v && v <= max && (aboveMin ? v > min : v >= min); }
    /// True when `v` and the float it is stored as are both within the range: 1e-300 passes
    /// "above 0" as a double but is 0 as a float.
    bool ContainsAsFloat(double v) const {
        return Contains(v) && v >= -static_cast<double>(std::numeric_limits<float>::max()) &&
               v <= static_cast<double>(std::numeric_limits<float>::max()) &&
               Contains(static_cast<double>(static_cast<float>(v)));
    }
    /// "a number from 0 to 1", "a number above 0 up to 100"; `whole` says "a whole number".
    std::string Text(bool whole) const;
};

/// Ceilings shared by many fields, so that a scene stays far from where floats lose meaning.
namespace limits {
/// Largest coordinate or offset, in world units (the arena spans about 20).
inline constexpr double kWorld = 10000.0;
/// Largest size, radius, scale or distance, in world units.
inline constexpr double kSize = 1000.0;
/// Longest time a field may give, in seconds (a day).
inline constexpr double kSeconds = 86400.0;
/// Largest speed, in world units per second, or speed factor.
inline constexpr double kSpeed = 10000.0;
/// Largest mass, in kilograms.
inline constexpr double kMass = 1.0e6;
/// Largest count of things made at once or over time (particles, elements, points).
inline constexpr double kCount = 10000.0;
/// Largest rate, in things per second.
inline constexpr double kRate = 1000.0;
/// Largest drawing order, either way.
inline constexpr double kOrder = 10000.0;
/// Largest screen coordinate or size of a control, in pixels.
inline constexpr double kPixels = 100000.0;
// Totals of a whole scene file whose cost each frame grows with them (faster than their
// number when they overlap): the largest accepted scene, all of them at one spot, still plays
// at 60 frames a second (bench/scene_totals_bench.cpp).
/// Most rigid bodies a scene file may hold.
inline constexpr double kSceneBodies = 64.0;
/// Most colliders (circles and boxes) a scene file may hold.
inline constexpr double kSceneColliders = 128.0;
/// Most particle systems a scene file may hold.
inline constexpr double kSceneParticleSystems = 64.0;
/// Most particles alive at once over all particle systems of a scene file (their maxParticles).
inline constexpr double kSceneParticles = 4000.0;
}  // namespace limits

}  // namespace host
