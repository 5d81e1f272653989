// Kinds, the base-kind test and the unordered matching of recipes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shared/recipe.hpp"

namespace {

using cauldron::Recipe;
using Kind = Recipe::Elements;

// The values 0 to 2 are fire, water and earth; 3 is death, the first kind past the limit, and 9 is
// none.
TEST(Kinds, BaseKindsAreTheValuesUpToTwo) {
    const std::vector<std::pair<std::int32_t, bool>> cases = {
        {0, true},
        {1, true},
        {2, true},
        {3, false},
        {8, false},
        {9, false},
        // The comparison is signed: a negative value counts as a base kind, a large one not.
        {-1, true},
        {1000, false}};
    for (const auto& [value, base] : cases) {
        EXPECT_EQ(cauldron::IsBaseKind(static_cast<Kind>(value)), base) << value;
    }
}

// The position in the list is the numeric value of the kind, so reordering the enumerators breaks
// this test.
TEST(Kinds, NamesAreTheEnumerators) {
    const std::vector<std::string> names = {"fire", "water",  "earth", "death", "shield",
                                            "shit", "energy", "ice",   "air",   "none"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(cauldron::ElementName(static_cast<Kind>(i)), names[i]);
    }
    // A value outside the list falls back to the name of the last enumerator instead of indexing
    // before a table.
    EXPECT_EQ(cauldron::ElementName(static_cast<Kind>(-3)), "none");
}

// One recipe input list, the pair offered to it and the expected answer. The output plays no part
// in matching.
struct MatchCase {
    std::vector<Kind> input;
    Kind k1;
    Kind k2;
    bool matches;
};

// With inputs fire, water, earth, the pair water and fire matches, but earth and fire does not,
// because the third input is ignored. A doubled input such as earth, earth needs two earths.
TEST(RecipeMatches, PairIsUnorderedAndOnlyTheFirstTwoInputsCount) {
    const std::vector<MatchCase> cases = {
        {{Kind::fire, Kind::water}, Kind::fire, Kind::water, true},
        {{Kind::fire, Kind::water}, Kind::water, Kind::fire, true},
        {{Kind::fire, Kind::water}, Kind::fire, Kind::fire, false},
        {{Kind::fire, Kind::water}, Kind::water, Kind::earth, false},
        {{Kind::earth, Kind::earth}, Kind::earth, Kind::earth, true},
        {{Kind::earth, Kind::earth}, Kind::earth, Kind::fire, false},
        {{Kind::fire, Kind::water, Kind::earth}, Kind::earth, Kind::fire, false},
        {{Kind::fire, Kind::water, Kind::earth}, Kind::water, Kind::fire, true},
        // A recipe the scene gave too few inputs never matches instead of reading past its end.
        {{Kind::fire}, Kind::fire, Kind::fire, false},
        {{}, Kind::fire, Kind::water, false},
    };
    for (const MatchCase& c : cases) {
        // The output is an arbitrary filler, since the match looks at the inputs.
        const Recipe r{c.input, Kind::death};
        EXPECT_EQ(cauldron::RecipeMatches(r, c.k1, c.k2), c.matches)
            << cauldron::ElementName(c.k1) << "+" << cauldron::ElementName(c.k2) << " against "
            << c.input.size() << " inputs";
    }
}

}  // namespace
