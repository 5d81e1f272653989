#pragma once
// The table of every sprite the catalogue can draw, in the order the name lists give them.

#include <span>
#include <string_view>

#include "assets/image.hpp"

namespace assets {

struct SpriteRecipe {
    std::string_view name;  ///< the sprite's catalogue name
    Image (*draw)();        ///< draws it afresh
};

/// Every sprite recipe; names are unique.
std::span<const SpriteRecipe> SpriteRecipes();

}  // namespace assets
