#include "assets/sound_recipes.hpp"

#include <array>

#include "assets/music.hpp"
#include "assets/sound_effects.hpp"

namespace assets {

namespace {

// The loops are mixed with MixLooped so their ends join; they sit under the effects.
constexpr float kMusicPeak = 0.5f;

constexpr std::array kRecipes{
    SoundRecipe{"Stretch", sounds::Stretch},
    SoundRecipe{"Electric_Launch", sounds::ElectricLaunch},
    SoundRecipe{"Spring", sounds::Spring},
    SoundRecipe{"Sparkles", sounds::Sparkles},
    SoundRecipe{"Explosion", sounds::Explosion},
    SoundRecipe{"Bounce_Ice", sounds::BounceIce},
    SoundRecipe{"Breaking_Ice", sounds::BreakingIce},
    SoundRecipe{"ShieldDeploy", sounds::ShieldDeploy},
    SoundRecipe{"Bounce_Shield", sounds::BounceShield},
    SoundRecipe{"WoodCrack", sounds::WoodCrack},
    SoundRecipe{"Wind", sounds::Wind},
    SoundRecipe{"Splat", sounds::Splat},
    SoundRecipe{"Electric_Charge", sounds::ElectricCharge},
    SoundRecipe{"Electric_Explosion", sounds::ElectricExplosion},
    SoundRecipe{"Bounce_Metal", sounds::BounceMetal},
    SoundRecipe{"Click", sounds::Click},
    SoundRecipe{"Fanfare1", sounds::Fanfare1, 0.8f},
    SoundRecipe{"Fanfare2", sounds::Fanfare2, 0.8f},
    SoundRecipe{"Fanfare3", sounds::Fanfare3, 0.8f},
    SoundRecipe{"MenuMusic", sounds::MenuMusic, kMusicPeak},
    SoundRecipe{"ArenaMusic", sounds::ArenaMusic, kMusicPeak},
};

}  // namespace

std::span<const SoundRecipe> SoundRecipes() {
    return kRecipes;
}

}  // namespace assets
