#pragma once
// Small sprites of the particle bursts, 32 × 32 each; drawn mostly white so that a particle
// system's start and end colours tint them.

#include "assets/image.hpp"

namespace assets {

/// Four-pointed star of light (crafting sparkle, energy).
Image DrawParticleSpark();
/// Soft lumpy puff (explosions, dust).
Image DrawParticleSmoke();
/// Six-armed snowflake (ice).
Image DrawParticleSnow();
/// Sharp ice splinter (breaking ice).
Image DrawParticleShard();
/// Wooden splinter (a broken barrier).
Image DrawParticleWood();
/// Curved streak of air (the push).
Image DrawParticleWind();
/// Brown splatter blob (a splat).
Image DrawParticleMuck();
/// Zigzag of lightning (electric charge and strike).
Image DrawParticleBolt();
/// Soft round dot (anything else).
Image DrawParticleDot();

}  // namespace assets
