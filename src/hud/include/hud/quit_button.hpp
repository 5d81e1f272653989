#pragma once
// Hold-to-leave: the menu loads once the pointer button has been held over this object for
// `MaxSeconds` in total since the pointer last left or was released; a fill image shows how far.

#include <string>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/ui/image.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class QuitButton : public host::Component {
  public:
    host::Ref<host::Image> ProgressFill;  ///< its fill amount shows the hold's progress, 0–1
    float MaxSeconds = 2.0f;              ///< seconds the button must be held
    float Progress = 0.0f;                ///< seconds held so far in the current hold
    /// Clip names of the rising hold tone without their quarter number: `holdTone` + "1" plays
    /// as the hold starts, "2" to "4" at each further quarter; empty keeps the hold silent.
    std::string holdTone;

    /// Loads scene 0 (the menu).
    void Quit();
    /// While the pointer is over the button and its primary button is held: counts the hold
    /// and loads the menu once the fill is full.
    void Update() override;
    /// The pointer came over the button.
    void OnPointerEnter() override;
    /// A press can only happen over the button, so it counts as being over it.
    void OnPointerDown() override;
    /// Leaving resets the hold.
    void OnPointerExit() override;
    /// Releasing over the button resets the hold.
    void OnPointerUp() override;

    static void Describe(host::TypeDescription<QuitButton>& d);

  private:
    void ResetHold();
    void SoundQuarter();
    bool pointerOver_ = false;
    int quartersSounded_ = 0;  // quarters of the hold tone started in this hold
};

}  // namespace cauldron
