/*
 * Builds a player from its three values, moving the name instead of copying it.
 */
#include "tournament/player.hpp"

#include <utility>

namespace cauldron {

Player::Player(std::string name, std::int32_t textPosition, std::int32_t listPosition)
    : Name(std::move(name)), TextPosition(textPosition), ListPosition(listPosition) {}

}  // namespace cauldron
