#pragma once
// A sprite's pixels as an asset provider hands them to a backend: straight (not premultiplied)
// RGBA, 8 bits per channel, one 32-bit word per pixel.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

struct Bitmap {
    int width = 0;                      ///< pixels
    int height = 0;                     ///< pixels
    std::vector<std::uint32_t> pixels;  ///< 0xRRGGBBAA, row-major, top row first
    /// Pixels at each edge that keep their size when the image is drawn larger (nine-slice
    /// panels and buttons); 0 stretches the whole image.
    int border = 0;

    /// The pixel at column `x`, row `y` (row 0 at the top); both must be inside the image.
    std::uint32_t At(int x, int y) const {
        assert(x >= 0 && x < width && y >= 0 && y < height);
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

}  // namespace host
