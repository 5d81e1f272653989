#include "assets/image.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace assets {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::uint32_t PackColor(host::Color c) {
    return PackRgba(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

host::Color UnpackColor(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) {
        return static_cast<float>((pixel >> shift) & 0xFFu) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace assets
