/*
 * Answers questions about kinds and recipes without changing anything, for the rule table, the
 * craft effect and the log texts.
 */
#include "elements/recipe.hpp"

#include <array>
#include <cstddef>

namespace cauldron {

bool IsBaseKind(Recipe::Elements kind) {
    // A signed comparison on purpose: every value above earth, `none` included, is no base kind.
    return static_cast<std::int32_t>(kind) <= static_cast<std::int32_t>(Recipe::Elements::earth);
}

std::string ElementName(Recipe::Elements kind) {
    // Indexed by the enum's numeric value, so the order must follow Recipe::Elements.
    static constexpr std::array<const char*, 10> kNames = {
        "fire", "water", "earth", "death", "shield", "shit", "energy", "ice", "air", "none"};
    const auto value = static_cast<std::int32_t>(kind);
    if (value < 0 || static_cast<std::size_t>(value) >= kNames.size()) {
        return "none";
    }
    return kNames[static_cast<std::size_t>(value)];
}

bool RecipeMatches(const Recipe& recipe, Recipe::Elements k1, Recipe::Elements k2) {
    // Guards the two reads below; inputs after the second are ignored.
    if (recipe.input.size() < 2) {
        return false;
    }
    const Recipe::Elements a = recipe.input[0];
    const Recipe::Elements b = recipe.input[1];
    // Order does not matter, but a recipe of fire + fire needs two fire elements.
    return (k1 == a && k2 == b) || (k1 == b && k2 == a);
}

}  // namespace cauldron
