#pragma once
// The element kinds and the crafting recipe: which pair of base kinds makes which product.

#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/enum_names.hpp"

namespace cauldron {

/// One crafting rule, filled from scene data; the pair of ingredients is unordered.
struct Recipe {
    /// The ten element kinds; 0 to 2 are the base kinds that spawn in the arena.
    enum class Elements : std::int32_t {
        fire = 0,
        water = 1,
        earth = 2,
        death = 3,
        shield = 4,
        shit = 5,
        energy = 6,
        ice = 7,
        air = 8,
        none = 9,  ///< a contact partner that is not an element
    };

    std::vector<Elements> input;       ///< ingredients; the first two take part in matching
    Elements output = Elements::fire;  ///< the kind the recipe produces
};

/// The name of each element kind, as scene files, logs and tests write it.
inline constexpr host::EnumName<Recipe::Elements> kElementNames[] = {
    {"fire", Recipe::Elements::fire},     {"water", Recipe::Elements::water},
    {"earth", Recipe::Elements::earth},   {"death", Recipe::Elements::death},
    {"shield", Recipe::Elements::shield}, {"shit", Recipe::Elements::shit},
    {"energy", Recipe::Elements::energy}, {"ice", Recipe::Elements::ice},
    {"air", Recipe::Elements::air},       {"none", Recipe::Elements::none}};

/// True for fire, water and earth (value 2 or less); every other value, `none` included, is not.
bool IsBaseKind(Recipe::Elements kind);
/// The enumerator name of `kind` ("fire", "ice", ...); "none" for values outside the ten.
std::string ElementName(Recipe::Elements kind);
/// True when the unordered pair (`k1`, `k2`) equals the recipe's first two inputs; a recipe
/// with fewer than two inputs matches nothing.
bool RecipeMatches(const Recipe& recipe, Recipe::Elements k1, Recipe::Elements k2);

}  // namespace cauldron
