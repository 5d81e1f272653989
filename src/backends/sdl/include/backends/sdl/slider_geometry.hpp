#pragma once
// Where a slider's handle sits and which value a pointer at some x picks, shared by drawing and
// dragging so that the handle stays under the finger.

#include <algorithm>

#include "host/core/vec.hpp"

namespace backends::sdl {

/// Diameter of the handle of a slider of `size` canvas pixels.
inline float SliderHandleDiameter(host::Vec2 size) {
    return std::min(size.y * 1.1f, size.x * 0.5f);
}

/// Canvas x of the handle's centre for a slider at `centre`, `size`, standing at `share` (0–1).
inline float SliderHandleX(host::Vec2 centre, host::Vec2 size, float share) {
    const float d = SliderHandleDiameter(size);
    return centre.x - size.x * 0.5f + d * 0.5f + (size.x - d) * std::clamp(share, 0.0f, 1.0f);
}

/// The share (0–1) a pointer at canvas x picks on that slider.
inline float SliderShareAt(host::Vec2 centre, host::Vec2 size, float x) {
    const float d = SliderHandleDiameter(size);
    const float travel = size.x - d;
    if (travel <= 0.0f) {
        return 0.0f;
    }
    return std::clamp((x - (centre.x - size.x * 0.5f + d * 0.5f)) / travel, 0.0f, 1.0f);
}

}  // namespace backends::sdl
