#pragma once
// Two- and three-component single-precision vectors in world units, and an RGBA colour.

#include <cmath>

namespace host {

/// Lengths below this count as zero: normalising gives the zero vector, two points closer
/// than this are equal.
inline constexpr float kVecEpsilon = 0.00001f;

struct Vec2 {
    float x = 0.0f;  ///< world units
    float y = 0.0f;  ///< world units

    constexpr Vec2() = default;
    constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    /// Exact component-wise comparison; use `Equals` for the tolerant one.
    constexpr bool operator==(const Vec2&) const = default;

    /// Squared length.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// Length in world units.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// This vector scaled to length 1, or the zero vector when its length is 0.00001 or less.
    Vec2 Normalized() const {
        const float len = Magnitude();
        return len > kVecEpsilon ? *this / len : Vec2{};
    }
    /// Distance between two points.
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
    /// True when the two points are closer than 0.00001 (squared distance below 1e-10).
    static bool Equals(Vec2 a, Vec2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
    /// a + (b − a) × t with t clamped to [0, 1].
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    /// Moves from `current` toward `target` by at most `maxDelta`; reaches it when closer.
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        const Vec2 d = target - current;
        const float dist = d.Magnitude();
        if (dist == 0.0f || (maxDelta >= 0.0f && dist <= maxDelta)) {
            return target;
        }
        return current + d * (maxDelta / dist);
    }
};

struct Vec3 {
    float x = 0.0f;  ///< world units
    float y = 0.0f;  ///< world units
    float z = 0.0f;  ///< world units (0 for everything in this 2D game)

    constexpr Vec3() = default;
    constexpr Vec3(float xIn, float yIn, float zIn = 0.0f) : x(xIn), y(yIn), z(zIn) {}
    /// A 2D point lifted to z = 0.
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    /// The x and y components.
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// This vector scaled to length 1, or the zero vector when its length is 0.00001 or less.
    Vec3 Normalized() const {
        const float len = Magnitude();
        return len > kVecEpsilon ? *this / len : Vec3{};
    }
    /// Three-dimensional distance between two points.
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    /// a + (b − a) × t with t clamped to [0, 1].
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    /// Moves from `current` toward `target` by at most `maxDelta`; reaches it when closer.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
        const Vec3 d = target - current;
        const float dist = d.Magnitude();
        if (dist == 0.0f || (maxDelta >= 0.0f && dist <= maxDelta)) {
            return target;
        }
        return current + d * (maxDelta / dist);
    }
};

/// Linear RGBA colour, each channel 0–1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace host
