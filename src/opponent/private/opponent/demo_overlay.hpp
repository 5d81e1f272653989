#pragma once
// The arena's side of the menu's demo: shows the "Tap to play" line while the computer plays
// both sides, and at the first touch, key or control action of a person (the computer's own
// touches do not count) starts a match of that person against the computer at the level chosen
// last. A demo match that ends goes back to the menu (`VideoManager`), whose timer starts the
// next demo.

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class DemoOverlay : public host::Component {
  public:
    host::Ref<host::Object> line;  ///< the "Tap to play" line, hidden outside the demo

    /// Shows the line in a demo; otherwise hides it and switches itself off.
    void Start() override;
    /// Hides the line under the match-end banner; ends the demo at a person's first input: a
    /// match against the computer.
    void Update() override;

    static void Describe(host::TypeDescription<DemoOverlay>& d);

  private:
    bool leaving_ = false;
};

}  // namespace cauldron
