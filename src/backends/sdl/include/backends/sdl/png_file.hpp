#pragma once
// PNG files of RGBA pictures: the screenshot option writes them, the screenshot tests read
// them back. Only 8-bit RGBA without interlacing is read, which is what `WritePng` writes.
// The page's icons are written with a palette of at most 256 colours, a fifth of the bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace backends::sdl {

/// A picture as rows of RGBA bytes, top row first.
struct RgbaPicture {
    int width = 0;                    ///< pixels
    int height = 0;                   ///< pixels
    std::vector<std::uint8_t> bytes;  ///< width × height × 4: R, G, B, A

    /// Red, green, blue and alpha of pixel (`x`, `y`), row 0 at the top.
    const std::uint8_t* At(int x, int y) const {
        return &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)) *
                      4u];
    }
};

/// An opaque picture as palette indices, one byte per pixel, top row first.
struct PalettePicture {
    int width = 0;                      ///< pixels
    int height = 0;                     ///< pixels
    std::vector<std::uint8_t> palette;  ///< 1 to 256 colours × 3: R, G, B
    std::vector<std::uint8_t> indices;  ///< width × height, each below the palette's size
};

/// A PNG that cannot be written or read; the message names the file and the cause.
class PngError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Writes `picture` to `path` as an 8-bit RGBA PNG, whole or not at all (an earlier file stays
/// when it fails); throws `PngError`.
void WritePng(const std::string& path, const RgbaPicture& picture);
/// Writes `picture` to `path` as an 8-bit palette PNG, whole or not at all; throws `PngError`.
void WritePng(const std::string& path, const PalettePicture& picture);
/// Reads an 8-bit RGBA, non-interlaced PNG; throws `PngError` for anything else.
RgbaPicture ReadPng(const std::string& path);

}  // namespace backends::sdl
