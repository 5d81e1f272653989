#pragma once
// Pixel packing for the drawing code: straight (not premultiplied) RGBA, 8 bits per channel,
// one 32-bit word per pixel, as `host::Bitmap` holds them.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/core/vec.hpp"
#include "host/scene/bitmap.hpp"

namespace assets {

/// Packs four 8-bit channels into 0xRRGGBBAA.
constexpr std::uint32_t PackRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) |
           std::uint32_t{a};
}
/// The alpha channel of a packed 0xRRGGBBAA pixel.
constexpr std::uint8_t AlphaOf(std::uint32_t pixel) {
    return pixel & 0xFFu;
}
/// A channel clamped to 0–1 and rounded to the nearest of 0–255, halves up (std::lround's
/// rounding, without its library call per channel: `v - whole` is exact for 0 <= v <= 255).
inline std::uint8_t ToByte(float channel) {
    const float v = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    if (!(v > 0.0f)) {
        return 0;  // NaN as well, which std::lround turned into 0 here too
    }
    const int whole = static_cast<int>(v);
    return static_cast<std::uint8_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}
/// A colour with channels clamped to 0–1 and rounded to 8 bits, packed as 0xRRGGBBAA.
inline std::uint32_t PackColor(host::Color c) {
    return PackRgba(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}
/// The colour of a packed pixel, channels 0–1.
host::Color UnpackColor(std::uint32_t pixel);

/// The assets draw into the engine's bitmap; in this folder's drawing code it is an image.
using Image = host::Bitmap;

}  // namespace assets
