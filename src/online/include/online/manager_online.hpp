#pragma once
// The menu's "Play online" button: a tap asks for an online match, which the page around the
// game sets up with the relay (a room code to show or to type) and then starts in the arena.
// Only the browser build can reach a relay, so elsewhere the button hides itself.

#include "host/core/component.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerOnline : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerOnline> Instance;
    /// True where the game can play online (the browser build); the button shows only there.
    static constexpr bool kOffered =
#ifdef __EMSCRIPTEN__
        true;
#else
        false;
#endif

    /// Claims `Instance`; hides the button where online play is not offered. The players are
    /// no longer named (`ContainerWinner::namedPlayers`): back in the menu, matches are local.
    void Awake() override;
    /// False: the button is shown in one build and hidden in another, so the state hash, which
    /// every build must compute alike, leaves it out.
    bool InStateHash() const override {
        return false;
    }
    /// The button's action: asks for an online match.
    void PlayOnline();
    /// True once after each `PlayOnline` (the app takes the request to the page).
    bool TakeRequest();

    static void Describe(host::TypeDescription<ManagerOnline>& d);

  private:
    bool requested_ = false;
};

}  // namespace cauldron
