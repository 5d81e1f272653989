#pragma once
// The arena's pause and recipes: the pause button holds the world under a panel that each
// player reads from their own end ("Resume", "Menu"); each player's "?" opens the recipes on
// that player's half, turned toward them, so the other player keeps the view of their own.
// While the computer plays a side the recipes hold the world too, so that nobody loses hearts
// to the computer while reading. Taps still reach the controls while held (`Engine` holds).

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ArenaPause : public host::Component {
  public:
    host::Ref<host::Object> pauseButton;  ///< the button that pauses; hidden where none may
    host::Ref<host::Object> pausePanel;   ///< shown while paused, with "Resume" and "Menu"
    host::Ref<host::Object> helpP1;       ///< player 1's "?"; hidden when the computer plays
    host::Ref<host::Object> helpP2;       ///< player 2's "?"; hidden when the computer plays
    host::Ref<host::Object> recipesP1;    ///< the recipes on player 1's (left) half
    host::Ref<host::Object> recipesP2;    ///< the recipes on player 2's (right) half

    /// Hides the "?" of a side the computer plays, and the pause button when nobody plays (the
    /// computer on both sides: the menu's demo).
    void Start() override;

    /// Pauses the match: the panel shows and the world holds.
    void Pause();
    /// Hides the panel; the world goes on unless the recipes still hold it.
    void Resume();
    /// Leaves the match for the menu.
    void Leave();
    /// Opens the recipes on player 1's half.
    void ShowRecipesP1();
    /// Opens the recipes on player 2's half.
    void ShowRecipesP2();
    /// Closes player 1's recipes.
    void HideRecipesP1();
    /// Closes player 2's recipes.
    void HideRecipesP2();
    /// True while the pause panel shows.
    bool Paused() const;
    /// True while the computer plays a side: then open recipes hold the world.
    bool ComputerPlays() const;

    static void Describe(host::TypeDescription<ArenaPause>& d);

  private:
    static bool Shown(const host::Ref<host::Object>& object);
    static void Show(const host::Ref<host::Object>& object, bool shown);
    // Holds the world exactly while something that stops play shows.
    void UpdateHold();
};

}  // namespace cauldron
