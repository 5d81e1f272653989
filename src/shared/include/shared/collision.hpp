#pragma once
// One side of one physical contact, copied when the contact is reported: later changes to the
// element (its flags, its kind, its destruction) do not show in it.

#include <cstdint>
#include <optional>
#include <string>

#include "host/core/vec.hpp"
#include "shared/opponent_level.hpp"
#include "shared/recipe.hpp"

namespace cauldron {

class Collision {
  public:
    /// Stores each value in its field; the only way to set them.
    Collision(std::int32_t id, std::string name, std::string tag, host::Vec3 pos, bool isFired,
              Recipe::Elements element, bool specialEffectActive,
              std::int32_t specialEffectModifier, std::optional<Side> goalSide = std::nullopt);

    /// The scene object's identity, unique among live objects.
    std::int32_t Id() const { return id_; }
    /// The object's name; for an element its key in the element registry.
    const std::string& Name() const { return name_; }
    /// The object's tag ("Element", "Goal", "Shield", ...).
    const std::string& Tag() const { return tag_; }
    /// Position of the object's origin, world units.
    host::Vec3 Pos() const { return pos_; }
    /// The element's fired flag; false for a non-element.
    bool IsFired() const { return isFired_; }
    /// The element's kind; `none` for a non-element.
    Recipe::Elements Element() const { return element_; }
    /// The element's special-effect flag; false for a non-element.
    bool SpecialEffectActive() const { return specialEffectActive_; }
    /// The element's special-effect modifier (an energy element's charge); 0 for a non-element.
    std::int32_t SpecialEffectModifier() const { return specialEffectModifier_; }

    /// The side whose goal the object is (its `Goal`); empty for anything that is not a goal.
    std::optional<Side> GoalSide() const { return goalSide_; }

  private:
    std::int32_t id_;
    std::string name_;
    std::string tag_;
    host::Vec3 pos_;
    bool isFired_;
    Recipe::Elements element_;
    bool specialEffectActive_;
    std::int32_t specialEffectModifier_;
    std::optional<Side> goalSide_;
};

}  // namespace cauldron
