#pragma once
// Pixel packing for the drawing code: straight (not premultiplied) RGBA, 8 bits per channel,
// one 32-bit word per pixel, as `host::Bitmap` holds them.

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
/// A colour with channels clamped to 0–1 and rounded to 8 bits, packed as 0xRRGGBBAA.
std::uint32_t PackColor(host::Color c);
/// The colour of a packed pixel, channels 0–1.
host::Color UnpackColor(std::uint32_t pixel);

/// The assets draw into the engine's bitmap; in this folder's drawing code it is an image.
using Image = host::Bitmap;

}  // namespace assets
