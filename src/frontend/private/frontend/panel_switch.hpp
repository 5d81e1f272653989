#pragma once
// Shows or hides its own scene object from a button: for a menu panel that the panel manager
// does not know (the settings panel).

#include "host/core/component.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class PanelSwitch : public host::Component {
  public:
    /// Shows this object.
    void Show();
    /// Hides this object.
    void Hide();

    static void Describe(host::TypeDescription<PanelSwitch>& d);
};

}  // namespace cauldron
