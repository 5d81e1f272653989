/*
 * Lists the sprites by name, each with the function that draws it, and hands the list out as a
 * read-only view. Nothing is drawn here: an image comes into being when a caller runs an entry's
 * function.
 */
#include "assets/sprite_recipes.hpp"

#include <array>

#include "assets/arena_sprites.hpp"
#include "assets/element_sprites.hpp"
#include "assets/particle_sprites.hpp"
#include "assets/ui_sprites.hpp"

namespace assets {

namespace {

// Binds the stage number at compile time, which gives each stage a function of its own that takes
// no arguments and fits the table: DrawHealthStage<3> calls DrawHealth(3).
template <int Lost>
Image DrawHealthStage() {
    return DrawHealth(Lost);
}

// The array takes its length and element type from the entries, so a new sprite needs just a new
// row. In the health rows the number in the name and the template argument are written separately
// and have to agree; they run from 0 to 10.
constexpr std::array kRecipes{
    SpriteRecipe{"element_fire", DrawElementFire},
    SpriteRecipe{"element_water", DrawElementWater},
    SpriteRecipe{"element_earth", DrawElementEarth},
    SpriteRecipe{"element_death", DrawElementDeath},
    SpriteRecipe{"element_shield", DrawElementShield},
    SpriteRecipe{"element_shit", DrawElementShit},
    SpriteRecipe{"element_energy", DrawElementEnergy},
    SpriteRecipe{"element_ice", DrawElementIce},
    SpriteRecipe{"ice_wall", DrawIceWall},
    SpriteRecipe{"element_air", DrawElementAir},
    SpriteRecipe{"element_glow", DrawElementGlow},
    SpriteRecipe{"cauldron_p1", DrawCauldronP1},
    SpriteRecipe{"cauldron_p2", DrawCauldronP2},
    SpriteRecipe{"barrier", DrawBarrier},
    SpriteRecipe{"wall", DrawWall},
    SpriteRecipe{"arena_floor", DrawArenaFloor},
    SpriteRecipe{"bubble", DrawBubble},
    SpriteRecipe{"health_0", DrawHealthStage<0>},
    SpriteRecipe{"health_1", DrawHealthStage<1>},
    SpriteRecipe{"health_2", DrawHealthStage<2>},
    SpriteRecipe{"health_3", DrawHealthStage<3>},
    SpriteRecipe{"health_4", DrawHealthStage<4>},
    SpriteRecipe{"health_5", DrawHealthStage<5>},
    SpriteRecipe{"health_6", DrawHealthStage<6>},
    SpriteRecipe{"health_7", DrawHealthStage<7>},
    SpriteRecipe{"health_8", DrawHealthStage<8>},
    SpriteRecipe{"health_9", DrawHealthStage<9>},
    SpriteRecipe{"health_10", DrawHealthStage<10>},
    SpriteRecipe{"banner", DrawBanner},
    SpriteRecipe{"particle_spark", DrawParticleSpark},
    SpriteRecipe{"particle_smoke", DrawParticleSmoke},
    SpriteRecipe{"particle_snow", DrawParticleSnow},
    SpriteRecipe{"particle_shard", DrawParticleShard},
    SpriteRecipe{"particle_wood", DrawParticleWood},
    SpriteRecipe{"particle_wind", DrawParticleWind},
    SpriteRecipe{"particle_muck", DrawParticleMuck},
    SpriteRecipe{"particle_bolt", DrawParticleBolt},
    SpriteRecipe{"particle_dot", DrawParticleDot},
    SpriteRecipe{"ui_panel", DrawUiPanel},
    SpriteRecipe{"ui_button", DrawUiButton},
    SpriteRecipe{"ui_button_pressed", DrawUiButtonPressed},
    SpriteRecipe{"ui_button_disabled", DrawUiButtonDisabled},
    SpriteRecipe{"ui_slider_track", DrawUiSliderTrack},
    SpriteRecipe{"ui_slider_handle", DrawUiSliderHandle},
    SpriteRecipe{"ui_input", DrawUiInput},
    SpriteRecipe{"ui_shade", DrawUiShade},
    SpriteRecipe{"ui_ring", DrawUiRing},
    SpriteRecipe{"hint_hand", DrawHintHand},
    SpriteRecipe{"logo", DrawLogo},
    SpriteRecipe{"orb_p1", DrawOrbP1},
    SpriteRecipe{"orb_p2", DrawOrbP2},
};

}  // namespace

// The view points into a constant with static storage, so it stays valid for the whole run and
// callers neither copy nor free it.
std::span<const SpriteRecipe> SpriteRecipes() {
    return kRecipes;
}

}  // namespace assets
