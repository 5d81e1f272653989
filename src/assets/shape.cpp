/*
 * Builds closures that map a point to its signed distance from an edge, each paired with a
 * bounding box, so that combining shapes comes down to combining numbers. The combinators copy
 * their operands into a new closure, so a result outlives its sources, and one distance query runs
 * down the whole tree of copies. Boxes are derived alongside and may be larger than the shape, but
 * must not cut off its inside.
 */
#include "assets/shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "assets/polygon_distance.hpp"

namespace assets {

namespace {

using host::Vec2;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
    // Starts inverted so that the first point sets all four sides; an empty list leaves it
    // inverted.
    Rect r{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
           std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vec2 p : points) {
        r.minX = std::min(r.minX, p.x);
        r.minY = std::min(r.minY, p.y);
        r.maxX = std::max(r.maxX, p.x);
        r.maxY = std::max(r.maxY, p.y);
    }
    return {r.minX - margin, r.minY - margin, r.maxX + margin, r.maxY + margin};
}

Rect Expand(Rect r, float by) {
    return {r.minX - by, r.minY - by, r.maxX + by, r.maxY + by};
}

Rect Merge(const Rect& a, const Rect& b) {
    return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
            std::max(a.maxY, b.maxY)};
}

// Boxes that do not meet give an inverted result: x 0–10 and 20–30 yield minX 20, maxX 10.
Rect Overlap(const Rect& a, const Rect& b) {
    return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
            std::min(a.maxY, b.maxY)};
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = Dot(ba, ba);
    // Clamping keeps the nearest point on the segment, which rounds the caps; a zero-length
    // segment uses `a` instead of dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * t).Magnitude();
}

}  // namespace

Shape::Shape(DistanceFn distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

Shape Shape::Circle(Vec2 centre, float radius) {
    return Shape([centre, radius](Vec2 p) { return (p - centre).Magnitude() - radius; },
                 {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    // Scaled-distance approximation; exact on the edge, which is all anti-aliasing needs.
    return Shape(
        [centre, radii](Vec2 p) {
            const Vec2 q = p - centre;
            const float k0 = Vec2{q.x / radii.x, q.y / radii.y}.Magnitude();
            const float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Magnitude();
            // At the centre k0 and k1 are both zero, so the quotient below would be 0/0.
            if (k1 <= 0.0f) {
                return -std::min(radii.x, radii.y);
            }
            // With radii 4 and 2, the point 6 right of the centre gives k0 1.5 and k1 0.375, hence
            // 2.
            return k0 * (k0 - 1.0f) / k1;
        },
        {centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y});
}

Shape Shape::Ring(Vec2 centre, float radius, float width) {
    const float half = width * 0.5f;
    return Shape([centre, radius,
                  half](Vec2 p) { return std::abs((p - centre).Magnitude() - radius) - half; },
                 {centre.x - radius - half, centre.y - radius - half, centre.x + radius + half,
                  centre.y + radius + half});
}

Shape Shape::RoundedRect(Vec2 min, Vec2 max, float radius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // Corners cannot exceed half the shorter side; `max` must not lie below `min`, or the clamp's
    // limits cross.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return Shape(
        [centre, half, radius](Vec2 p) {
            // Measures from the box shrunk by `radius`. For a 20 × 10 box with radius 2, a point 3
            // beyond the middle of the right side has qx 5 and qy −3, giving 5 − 2 = 3.
            const float qx = std::abs(p.x - centre.x) - half.x + radius;
            const float qy = std::abs(p.y - centre.y) - half.y + radius;
            const float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Magnitude();
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        {min.x, min.y, max.x, max.y});
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    // Must come before the move below, which takes the points away.
    const Rect bounds = BoundsOf(points, 0.0f);
    // Shared: shapes are copied into every union and outline built on them.
    auto distance = std::make_shared<const PolygonDistance>(std::move(points));
    return Shape([distance](Vec2 p) { return (*distance)(p); }, bounds);
}

Shape Shape::Triangle(Vec2 a, Vec2 b, Vec2 c) {
    return Polygon({a, b, c});
}

Shape Shape::Line(Vec2 a, Vec2 b, float width) {
    return Polyline({a, b}, width);
}

Shape Shape::Polyline(std::vector<Vec2> points, float width) {
    const float half = width * 0.5f;
    const Rect bounds = BoundsOf(points, half);
    return Shape(
        [pts = std::move(points), half](Vec2 p) {
            // A single point has no segment and becomes a disc; with no points, every position
            // counts as far outside.
            if (pts.size() == 1) {
                return (p - pts[0]).Magnitude() - half;
            }
            float best = std::numeric_limits<float>::max();
            for (std::size_t i = 1; i < pts.size(); ++i) {
                best = std::min(best, SegmentDistance(p, pts[i - 1], pts[i]));
            }
            return best - half;
        },
        bounds);
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = *this, b = other](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); },
                 Merge(bounds_, other.bounds_));
}

Shape Shape::Subtract(const Shape& other) const {
    // Negating turns `other` inside out: depths −5 here and −2 in `other` give max(−5, 2) = 2,
    // outside. Cutting never enlarges the shape, so its box still holds.
    return Shape([a = *this, b = other](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); },
                 bounds_);
}

Shape Shape::Intersect(const Shape& other) const {
    return Shape([a = *this, b = other](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); },
                 Overlap(bounds_, other.bounds_));
}

Shape Shape::Grow(float amount) const {
    // Lowering every distance by `amount` moves the zero line outwards. When shrinking, the old
    // box is kept, since it still contains the result.
    return Shape([a = *this, amount](Vec2 p) { return a.Distance(p) - amount; },
                 Expand(bounds_, std::max(amount, 0.0f)));
}

Shape Shape::Outline(float width) const {
    const float half = width * 0.5f;
    // Folding both sides of the edge together makes width 4 cover distances −2 to 2, so the box
    // grows by half the width.
    return Shape([a = *this, half](Vec2 p) { return std::abs(a.Distance(p)) - half; },
                 Expand(bounds_, half));
}

}  // namespace assets
