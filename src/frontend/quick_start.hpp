#pragma once
// A second start button's script: loads the arena directly, with the balance record as it stands.

#include "host/core/component.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class QuickStart : public host::Component {
  public:
    /// Loads scene 1 (the arena) without copying the balance screen's values.
    void StartGame();

    static void Describe(host::TypeDescription<QuickStart>& d);
};

}  // namespace cauldron
