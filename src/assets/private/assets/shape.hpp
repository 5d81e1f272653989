#pragma once
// A filled region of a canvas described by its signed distance: negative inside, positive
// outside, in pixels. Distances give every edge its anti-aliasing for free and let shapes be
// combined, grown and outlined.

#include <functional>
#include <vector>

#include "host/core/vec.hpp"

namespace assets {

/// An axis-aligned box in pixels; x grows to the right, y downwards.
struct Rect {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
};

class Shape {
  public:
    /// Signed distance in pixels from a point to the edge: negative inside.
    using DistanceFn = std::function<float(host::Vec2)>;

    /// A shape from its distance function and a box that contains everything inside it.
    Shape(DistanceFn distance, Rect bounds);

    /// Signed distance of `p` (pixels) to the edge; negative inside.
    float Distance(host::Vec2 p) const { return distance_(p); }
    /// A box (pixels) outside of which the shape has no pixels.
    const Rect& Bounds() const { return bounds_; }

    /// Disc of radius `radius` around `centre`.
    static Shape Circle(host::Vec2 centre, float radius);
    /// Axis-aligned ellipse with half-axes `radii.x` and `radii.y`.
    static Shape Ellipse(host::Vec2 centre, host::Vec2 radii);
    /// Band of width `width` centred on the circle of radius `radius`.
    static Shape Ring(host::Vec2 centre, float radius, float width);
    /// Box from `min` to `max` with corners rounded by `radius`.
    static Shape RoundedRect(host::Vec2 min, host::Vec2 max, float radius);
    /// Simple polygon (convex or not, either winding) through `points`.
    static Shape Polygon(std::vector<host::Vec2> points);
    /// Triangle with corners `a`, `b`, `c`.
    static Shape Triangle(host::Vec2 a, host::Vec2 b, host::Vec2 c);
    /// Stroke of width `width` from `a` to `b` with round caps.
    static Shape Line(host::Vec2 a, host::Vec2 b, float width);
    /// Stroke of width `width` along consecutive `points`, round caps and joins.
    static Shape Polyline(std::vector<host::Vec2> points, float width);

    /// Everything inside this shape or `other`.
    Shape Union(const Shape& other) const;
    /// Everything inside this shape and not inside `other`.
    Shape Subtract(const Shape& other) const;
    /// Everything inside both shapes.
    Shape Intersect(const Shape& other) const;
    /// The shape pushed outwards by `amount` pixels (inwards when negative), corners rounded.
    Shape Grow(float amount) const;
    /// Band of width `width` centred on this shape's edge.
    Shape Outline(float width) const;

  private:
    DistanceFn distance_;
    Rect bounds_;
};

}  // namespace assets
