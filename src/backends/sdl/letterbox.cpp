/*
 * Fits the logical canvas whole into an output of any size: the tighter axis sets the scale and
 * the spare room is halved into bars.
 */
#include "backends/sdl/letterbox.hpp"

#include <algorithm>

namespace backends::sdl {

// Sizes below 1 count as 1, so the scale stays above zero.
Letterbox Letterbox::For(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    Letterbox box;
    box.scale = std::min(w / kLogicalWidth, h / kLogicalHeight);
    box.offset = {(w - kLogicalWidth * box.scale) * 0.5f, (h - kLogicalHeight * box.scale) * 0.5f};
    return box;
}

}  // namespace backends::sdl
