#pragma once
// Points on quadratic and cubic Bezier curves, built from clamped linear interpolation so that a
// parameter outside 0–1 stays on the curve's end points.

#include "host/core/vec.hpp"

namespace cauldron::paths {

class Bezier {
  public:
    Bezier() = delete;

    /// Point at `t` (clamped to 0–1) on the quadratic curve from `a` via control `b` to `c`.
    static host::Vec2 QuadraticCurve(host::Vec2 a, host::Vec2 b, host::Vec2 c, float t);
    /// Point at `t` (clamped to 0–1) on the cubic curve from `a` via controls `b`, `c` to `d`.
    static host::Vec2 CubicCurve(host::Vec2 a, host::Vec2 b, host::Vec2 c, host::Vec2 d, float t);
};

}  // namespace cauldron::paths
