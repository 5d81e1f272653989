#pragma once
// The arena's side of the menu's demo: shows the "Tap to play" line while the computer plays
// both sides, and goes back to the menu at the first touch, key or control action of a person
// (the computer's own touches do not count).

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
    /// Ends the demo at a person's first input: back to the menu.
    void Update() override;

    static void Describe(host::TypeDescription<DemoOverlay>& d);

  private:
    bool leaving_ = false;
};

}  // namespace cauldron
