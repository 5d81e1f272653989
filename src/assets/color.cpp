/*
 * Builds and adjusts float colours with plain alpha, not multiplied into the channels; Mix and
 * Shade clamp so that blends and brightening stay in range.
 */
#include "assets/color.hpp"

#include <algorithm>

namespace assets {

// Hex(0xFF7A1A) gives 1.0, 0.478 and 0.102; bits above the lowest 24 are ignored.
host::Color Hex(std::uint32_t rgb, float a) {
    const auto channel = [rgb](int shift) {
        return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f;
    };
    return {channel(16), channel(8), channel(0), a};
}

host::Color Mix(host::Color a, host::Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

host::Color WithAlpha(host::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

host::Color Shade(host::Color c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

}  // namespace assets
