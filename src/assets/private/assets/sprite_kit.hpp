#pragma once
// Building blocks shared by the sprite recipes: a design frame so that one drawing works at any
// size, outline-and-fill in one call, and curve helpers that make polygons from smooth outlines.

#include <cstdint>
#include <functional>
#include <vector>

#include "assets/canvas.hpp"
#include "assets/shape.hpp"
#include "host/core/vec.hpp"

namespace assets {

/// Maps design coordinates (usually a 128 × 128 box) onto a canvas position and scale, so that
/// an element drawn as a sprite can be drawn again, smaller, inside the logo.
struct Frame {
    host::Vec2 origin;   ///< canvas position of design point (0, 0), pixels
    float scale = 1.0f;  ///< canvas pixels per design unit

    /// Canvas position of design point (`x`, `y`).
    host::Vec2 P(float x, float y) const { return origin + host::Vec2{x, y} * scale; }
    /// Canvas length of `v` design units.
    float S(float v) const { return v * scale; }
};

/// `v` rotated by `radians` (clockwise on screen, where y points down).
host::Vec2 Rotate(host::Vec2 v, float radians);
/// Points of a closed outline around `centre`: `count` directions evenly spaced from straight
/// up, clockwise, each at distance `radiusAt(angle)`.
std::vector<host::Vec2> PolarPoints(host::Vec2 centre, int count,
                                    const std::function<float(float)>& radiusAt);
/// Points of an ellipse with half-axes `radii`, turned by `radians`.
std::vector<host::Vec2> EllipsePoints(host::Vec2 centre, host::Vec2 radii, float radians,
                                      int count = 48);
/// Appends `steps` points of the quadratic curve from `a` (excluded) through control `c` to `b`.
void AppendCurve(std::vector<host::Vec2>& points, host::Vec2 a, host::Vec2 c, host::Vec2 b,
                 int steps = 16);
/// A drop: the circle (`centre`, `radius`) drawn out to a point at `tip`. `bulge` bows the
/// sides outwards (negative hollows them, like a flame) and `lean` bends the tip sideways.
Shape Teardrop(host::Vec2 tip, host::Vec2 centre, float radius, float bulge = 0.0f,
               float lean = 0.0f);
/// Draws `shape` with a dark rim of `outlineWidth` pixels around it, then its fill.
void FillOutlined(Canvas& canvas, const Shape& shape, const Paint& fill, host::Color outline,
                  float outlineWidth);
/// Soft light from the upper left: brightens the already-drawn pixels of `shape` near `spot`.
void ShineAtop(Canvas& canvas, const Shape& shape, host::Vec2 spot, float radius, float strength);
/// Soft shadow towards the lower right inside the already-drawn pixels of `shape`.
void ShadeAtop(Canvas& canvas, const Shape& shape, host::Vec2 spot, float radius, float strength);

}  // namespace assets
