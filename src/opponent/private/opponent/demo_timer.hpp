#pragma once
// The menu's demo: when nobody has touched the menu for `idleSeconds`, the arena loads with the
// computer playing both sides behind a "Tap to play" line (`DemoOverlay`). Not during a
// tournament, whose next match is waiting in the menu, nor while the player is busy outside
// the game's screen (`ContainerOpponent::DemoHeld`: the page's online lobby).

#include "host/core/component.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class DemoTimer : public host::Component {
  public:
    float idleSeconds = 30.0f;  ///< game seconds of an untouched menu before the demo starts

    /// The menu is back: a demo that brought it here is over.
    void Start() override;
    /// Counts the seconds since the last touch, key or control action; starts the demo.
    void Update() override;

    static void Describe(host::TypeDescription<DemoTimer>& d);

  private:
    float idle_ = 0.0f;
};

}  // namespace cauldron
