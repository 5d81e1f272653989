#pragma once
// One end of a path segment: the anchor the path runs through and the control point that shapes
// the curve on this segment's side of the anchor.

#include "host/core/vec.hpp"

namespace cauldron::paths {

struct Point {
    host::Vec2 anchor;   ///< a point the path passes through, world units
    host::Vec2 control;  ///< the curve's control point beside `anchor` on this segment, world units

    /// Both at the origin, for records read from scene data.
    constexpr Point() = default;
    /// Sets `anchor` and `control`.
    constexpr Point(host::Vec2 anchorIn, host::Vec2 controlIn)
        : anchor(anchorIn), control(controlIn) {}
};

}  // namespace cauldron::paths
