/*
 * Builds the record of one party to a contact from values handed in at that moment. The strings
 * come in by value and are moved into the members, which saves a second copy.
 */
#include "shared/collision.hpp"

#include <utility>

namespace cauldron {

Collision::Collision(std::int32_t id, std::string name, std::string tag, host::Vec3 pos,
                     bool isFired, Recipe::Elements element, bool specialEffectActive,
                     std::int32_t specialEffectModifier, std::optional<Side> goalSide)
    : id_(id),
      name_(std::move(name)),
      tag_(std::move(tag)),
      pos_(pos),
      isFired_(isFired),
      element_(element),
      specialEffectActive_(specialEffectActive),
      specialEffectModifier_(specialEffectModifier),
      goalSide_(goalSide) {}

}  // namespace cauldron
