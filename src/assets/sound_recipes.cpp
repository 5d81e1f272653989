#include "assets/sound_recipes.hpp"

#include <array>

#include "assets/music.hpp"
#include "assets/sound_effects.hpp"

namespace assets {

namespace {

// The loops are mixed with MixLooped so their ends join; they sit under the effects.
constexpr float kMusicPeak = 0.5f;
// The arena's mix, loudest first: a hit on a cauldron decides the match and must stand out;
// a craft matters, a launch is routine, and a grab happens all the time. The damage clips are
// driven past the limiter's knee, which packs their long tails denser.
constexpr float kDamagePeak = 1.25f;
constexpr float kCraftPeak = 0.5f;
constexpr float kLaunchPeak = 0.36f;
constexpr float kGrabPeak = 0.2f;
// The spawn pop sits under everything: it comes every few seconds and only says "new".
constexpr float kSpawnPeak = 0.18f;
// The other arena effects sit below the damage clips too; these three are dense enough to
// need less than the common peak.
constexpr float kBusyPeak = 0.55f;
// The four quarters of the hold-to-leave tone share one level, so they join without a step.
constexpr float kHoldPeak = 0.35f;

constexpr std::array kRecipes{
    SoundRecipe{"Stretch", sounds::Stretch, kGrabPeak},
    SoundRecipe{"Electric_Launch", sounds::ElectricLaunch, kLaunchPeak},
    SoundRecipe{"Spring", sounds::Spring, kLaunchPeak},
    SoundRecipe{"Sparkles", sounds::Sparkles, kCraftPeak},
    SoundRecipe{"Explosion", sounds::Explosion, kDamagePeak},
    SoundRecipe{"Bounce_Ice", sounds::BounceIce},
    SoundRecipe{"Breaking_Ice", sounds::BreakingIce},
    SoundRecipe{"ShieldDeploy", sounds::ShieldDeploy},
    SoundRecipe{"Bounce_Shield", sounds::BounceShield, kBusyPeak},
    SoundRecipe{"WoodCrack", sounds::WoodCrack},
    SoundRecipe{"Wind", sounds::Wind, kBusyPeak},
    SoundRecipe{"Splat", sounds::Splat},
    SoundRecipe{"Electric_Charge", sounds::ElectricCharge, 0.3f},
    SoundRecipe{"Electric_Explosion", sounds::ElectricExplosion, kDamagePeak},
    SoundRecipe{"Bounce_Metal", sounds::BounceMetal},
    SoundRecipe{"Click", sounds::Click},
    SoundRecipe{"Spawn", sounds::Spawn, kSpawnPeak},
    SoundRecipe{"Hold_Rise1", sounds::HoldRiseStep<0>, kHoldPeak},
    SoundRecipe{"Hold_Rise2", sounds::HoldRiseStep<1>, kHoldPeak},
    SoundRecipe{"Hold_Rise3", sounds::HoldRiseStep<2>, kHoldPeak},
    SoundRecipe{"Hold_Rise4", sounds::HoldRiseStep<3>, kHoldPeak},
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
