#pragma once
// The arena's own pictures: the two cauldrons (the goals), the wooden barrier a shield raises,
// the ice wall, the floor, the spawn bubble, the health meter stages, the match-end banner and
// the two orbs of the opening.

#include "assets/image.hpp"
#include "host/core/vec.hpp"

namespace assets {

/// Number of hits a full health glass holds; stage k shows k of them lost.
inline constexpr int kHealthStages = 10;

/// An iron cauldron of `brew` colour (`brewDeep` in its depths) with `marks` bars (0–2) on its
/// emblem, 256 × 256.
Image DrawCauldron(host::Color brew, host::Color brewDeep, int marks);
/// Player 1's iron cauldron with a blue brew, 256 × 256.
Image DrawCauldronP1();
/// Player 2's iron cauldron with a red brew, 256 × 256.
Image DrawCauldronP2();
/// Upright palisade of iron-banded planks, 64 × 256.
Image DrawBarrier();
/// Block of cracked blue ice, 128 × 128, nine-slice so that it also makes long walls.
Image DrawWall();
/// Flagstone floor with a dark rim, 16:9 (640 × 360), to stretch over the whole arena.
Image DrawArenaFloor();
/// Translucent soap bubble with a highlight, 64 × 64.
Image DrawBubble();
/// Heart-shaped glass with `lost` of kHealthStages tenths of its brew gone (0 is
/// undamaged, kHealthStages empty and cracked), 192 × 192.
Image DrawHealth(int lost);
/// Dark plaque with a gold rim for the match-end text, 512 × 128, nine-slice.
Image DrawBanner();
/// Glowing orb of player 1 (blue), 96 × 96.
Image DrawOrbP1();
/// Glowing orb of player 2 (red), 96 × 96.
Image DrawOrbP2();

}  // namespace assets
