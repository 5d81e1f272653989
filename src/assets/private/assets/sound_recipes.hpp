#pragma once
// The table of every sound clip the catalogue can synthesize, in the order the name lists give
// them.

#include <span>
#include <string_view>

#include "assets/synth.hpp"

namespace assets {

struct SoundRecipe {
    std::string_view name;    ///< the clip's catalogue name
    synth::Signal (*make)();  ///< synthesizes it afresh, before levelling and conversion
    float peak = 0.85f;  ///< loudest sample after levelling (music sits lower); above the limiter's
                         ///< 0.9 it drives it
};

/// Every sound recipe; names are unique.
std::span<const SoundRecipe> SoundRecipes();

}  // namespace assets
