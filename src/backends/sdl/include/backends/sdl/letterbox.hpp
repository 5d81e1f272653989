#pragma once
// The 16:9 logical screen inside a window of any shape: the largest centred rectangle of that
// shape, with black bars on the other sides. Logical points are the engine's screen pixels of
// a 1920 × 1080 screen, origin bottom-left, y up; output points are the renderer's pixels,
// origin top-left, y down.

#include "host/core/vec.hpp"

namespace backends::sdl {

/// Width of the logical screen, pixels.
inline constexpr float kLogicalWidth = 1920.0f;
/// Height of the logical screen, pixels.
inline constexpr float kLogicalHeight = 1080.0f;

struct Letterbox {
    float scale = 1.0f;  ///< output pixels per logical pixel
    host::Vec2 offset;   ///< output position of the logical screen's top-left corner

    /// The letterbox of an output of `width` × `height` pixels.
    static Letterbox For(int width, int height);
    /// Output position (y down) of logical point `p` (y up).
    host::Vec2 ToOutput(host::Vec2 p) const {
        return {offset.x + p.x * scale, offset.y + (kLogicalHeight - p.y) * scale};
    }
    /// Logical point (y up) shown at output position `o` (y down); outside the screen when
    /// `o` lies on a bar.
    host::Vec2 ToLogical(host::Vec2 o) const {
        return {(o.x - offset.x) / scale, kLogicalHeight - (o.y - offset.y) / scale};
    }
};

}  // namespace backends::sdl
