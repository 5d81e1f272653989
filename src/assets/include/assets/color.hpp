#pragma once
// Colour arithmetic the sprite recipes share, on host::Color (channels 0–1).

#include <cstdint>

#include "host/core/vec.hpp"

namespace assets {

/// The colour written as 0xRRGGBB, with alpha `a`.
host::Color Hex(std::uint32_t rgb, float a = 1.0f);
/// `a` + (`b` − `a`) × `t` on every channel, alpha included; `t` clamped to 0–1.
host::Color Mix(host::Color a, host::Color b, float t);
/// The same colour with alpha replaced by `a`.
host::Color WithAlpha(host::Color c, float a);
/// The colour with red, green and blue multiplied by `factor` (below 1 darkens), alpha kept.
host::Color Shade(host::Color c, float factor);

}  // namespace assets
