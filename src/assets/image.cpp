/*
 * Splits the 0xRRGGBBAA word by shifting; dividing by 255 makes 0xFF exactly 1.0.
 */
#include "assets/image.hpp"

namespace assets {

host::Color UnpackColor(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) {
        return static_cast<float>((pixel >> shift) & 0xFFu) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace assets
