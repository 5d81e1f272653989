#pragma once
// Every button of the scene plays a click when pressed: the scene's buttons are found once, as
// the component starts, so a scene adds this once instead of binding a sound to each button.

#include <string>

#include "host/core/component.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ButtonClicks : public host::Component {
  public:
    std::string clip = "Click";  ///< effect played through the sound manager on each click

    /// Listens to the click of every button that exists now, hidden panels' buttons included.
    void Start() override;

    static void Describe(host::TypeDescription<ButtonClicks>& d);
};

}  // namespace cauldron
