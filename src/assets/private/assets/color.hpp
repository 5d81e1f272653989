#pragma once
// Colour arithmetic the sprite recipes share, on host::Color (channels 0–1).

#include <algorithm>
#include <cstdint>

#include "host/core/vec.hpp"

namespace assets {

/// The colour written as 0xRRGGBB, with alpha `a`.
inline host::Color Hex(std::uint32_t rgb, float a = 1.0f) {
    const auto channel = [rgb](int shift) {
        return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f;
    };
    return {channel(16), channel(8), channel(0), a};
}
/// `a` + (`b` − `a`) × `t` on every channel, alpha included; `t` clamped to 0–1.
inline host::Color Mix(host::Color a, host::Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
/// The same colour with alpha replaced by `a`.
inline host::Color WithAlpha(host::Color c, float a) {
    return {c.r, c.g, c.b, a};
}
/// The colour with red, green and blue multiplied by `factor` (below 1 darkens), alpha kept.
inline host::Color Shade(host::Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

}  // namespace assets
