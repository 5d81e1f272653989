#pragma once
// One cubic piece of a path: the curve through p0.anchor, p0.control, p1.control, p1.anchor.
// Neighbouring segments hold their own copies of the shared anchor, each with its own control.

#include "paths/point.hpp"

namespace cauldron::paths {

struct Segment {
    Point p0;  ///< start of the segment
    Point p1;  ///< end of the segment

    /// Both ends at the origin, for records read from scene data.
    constexpr Segment() = default;
    /// Sets `p0` and `p1`.
    constexpr Segment(Point p0In, Point p1In) : p0(p0In), p1(p1In) {}
};

}  // namespace cauldron::paths
