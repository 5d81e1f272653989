#pragma once
// A sprite's pixels as the backends receive them: straight (not premultiplied) RGBA, 8 bits per
// channel, one 32-bit word per pixel.

#include <cstdint>
#include <vector>

#include "host/core/vec.hpp"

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

struct Image {
    int width = 0;                      ///< pixels
    int height = 0;                     ///< pixels
    std::vector<std::uint32_t> pixels;  ///< 0xRRGGBBAA, row-major, top row first
    /// Pixels at each edge that keep their size when the image is drawn larger (nine-slice
    /// panels and buttons); 0 stretches the whole image.
    int border = 0;

    /// The pixel at column `x`, row `y` (row 0 at the top); both must be inside the image.
    std::uint32_t At(int x, int y) const;
};

}  // namespace assets
