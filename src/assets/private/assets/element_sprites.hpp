#pragma once
// The nine element sprites and the glow halo. Each element has its own silhouette as well as its
// own colour, so that players who cannot tell the colours apart still tell the elements apart.
// The Paint functions draw into a 128 × 128 design box placed by a Frame, so the logo can reuse
// them.

#include "assets/canvas.hpp"
#include "assets/image.hpp"
#include "assets/sprite_kit.hpp"

namespace assets {

/// Orange-red flame with three tongues.
void PaintFire(Canvas& canvas, const Frame& frame);
/// Blue drop with a highlight.
void PaintWater(Canvas& canvas, const Frame& frame);
/// Brown faceted rock with specks.
void PaintEarth(Canvas& canvas, const Frame& frame);
/// Dark purple skull.
void PaintDeath(Canvas& canvas, const Frame& frame);
/// Steel shield with a gold rim.
void PaintShield(Canvas& canvas, const Frame& frame);
/// Brown swirl pile.
void PaintShit(Canvas& canvas, const Frame& frame);
/// Yellow lightning bolt in a ring.
void PaintEnergy(Canvas& canvas, const Frame& frame);
/// Pale cyan six-armed crystal.
void PaintIce(Canvas& canvas, const Frame& frame);
/// White-grey gust spiral.
void PaintAir(Canvas& canvas, const Frame& frame);

/// Each element as a 128 × 128 sprite.
Image DrawElementFire();
Image DrawElementWater();
Image DrawElementEarth();
Image DrawElementDeath();
Image DrawElementShield();
Image DrawElementShit();
Image DrawElementEnergy();
Image DrawElementIce();
Image DrawElementAir();
/// An ice element frozen into a wall: a faceted block of clear ice with the flake inside.
Image DrawIceWall();
/// Soft white radial halo, 128 × 128.
Image DrawElementGlow();

}  // namespace assets
