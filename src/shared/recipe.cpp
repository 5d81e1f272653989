#include "shared/recipe.hpp"

namespace cauldron {

bool IsBaseKind(Recipe::Elements kind) {
    // A signed comparison on purpose: every value above earth, `none` included, is no base kind.
    return static_cast<std::int32_t>(kind) <= static_cast<std::int32_t>(Recipe::Elements::earth);
}

std::string ElementName(Recipe::Elements kind) {
    return std::string(host::NameOf<Recipe::Elements>(kElementNames, kind, "none"));
}

bool RecipeMatches(const Recipe& recipe, Recipe::Elements k1, Recipe::Elements k2) {
    if (recipe.input.size() < 2) {
        return false;
    }
    const Recipe::Elements a = recipe.input[0];
    const Recipe::Elements b = recipe.input[1];
    return (k1 == a && k2 == b) || (k1 == b && k2 == a);
}

}  // namespace cauldron
