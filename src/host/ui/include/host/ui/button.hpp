#pragma once
// A clickable UI control with click handlers; a switched-off button ignores clicks.

#include "host/core/component.hpp"
#include "host/core/event.hpp"

namespace host {

template <class C>
class TypeDescription;

class Button : public Component {
  public:
    Event<> onClick;           ///< handlers run on each click
    bool interactable = true;  ///< false switches the button off

    /// A click: runs the handlers when the button is on and its object shown.
    void Click();
    /// A player's click reaches the button as `Click`.
    void OnClick() override { Click(); }
    void OnPointerDown() override { pressed_ = interactable; }
    void OnPointerUp() override { pressed_ = false; }
    void OnPointerExit() override { pressed_ = false; }
    /// True while the pointer holds the button down (for drawing).
    bool Pressed() const { return pressed_; }

    static void Describe(TypeDescription<Button>& d);

  private:
    bool pressed_ = false;
};

}  // namespace host
