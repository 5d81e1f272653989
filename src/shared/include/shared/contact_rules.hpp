#pragma once
// What an element's contact report goes to: the arena's rules implement it, so an element on
// this floor reports a contact without knowing who judges it.

#include <string_view>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "shared/collision.hpp"

namespace cauldron {

class ContactRules : public host::Component {
  public:
    /// The scene-wide rules, claimed by the component that implements them.
    static host::Ref<ContactRules> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the arena scene needs a ManagerRecipe";

    /// Judges one side's report of a contact: `col1` is the reporting element, `col2` what it
    /// touched, both as they were at the contact. Throws when an effect cannot be carried out.
    virtual void Collision(const cauldron::Collision& col1, const cauldron::Collision& col2) = 0;
};

}  // namespace cauldron
