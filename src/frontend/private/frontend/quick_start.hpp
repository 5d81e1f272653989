#pragma once
// A second start button's script: loads the arena directly, without the intro video, with the
// values the balance screen shows (when the scene has one) copied into the balance record.

#include "host/core/component.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class QuickStart : public host::Component {
  public:
    /// Copies the balance screen's values into the record, if there is a screen, and loads
    /// scene 1 (the arena).
    void StartGame();

    static void Describe(host::TypeDescription<QuickStart>& d);
};

}  // namespace cauldron
