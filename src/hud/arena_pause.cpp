/*
 * Shows and hides an arena's pause and recipe panels and holds the world to match. No separate
 * flag records an open panel: that is read from the object's own active state, so the methods that
 * open or close one call `UpdateHold` afterwards. `Start` hides controls that a computer-played
 * side does not need.
 */
#include "hud/arena_pause.hpp"

#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_opponent.hpp"

namespace cauldron {

void ArenaPause::Start() {
    const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
    // Without an opponent instance both sides count as human.
    const bool computerP1 = opponent != nullptr && opponent->PlaysSide(Side::player1);
    const bool computerP2 = opponent != nullptr && opponent->PlaysSide(Side::player2);
    // The current state is part of the condition, so this can only hide: a button the scene left
    // off stays off.
    Show(helpP1, Shown(helpP1) && !computerP1);
    Show(helpP2, Shown(helpP2) && !computerP2);
    // One human side is enough to keep the pause button.
    Show(pauseButton, Shown(pauseButton) && !(computerP1 && computerP2));
}

bool ArenaPause::ComputerPlays() const {
    const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
    return opponent != nullptr &&
           (opponent->PlaysSide(Side::player1) || opponent->PlaysSide(Side::player2));
}

void ArenaPause::Pause() {
    Show(pausePanel, true);
    UpdateHold();
}

void ArenaPause::Resume() {
    Show(pausePanel, false);
    UpdateHold();
}

void ArenaPause::Leave() {
    GetEngine().LoadScene(0);
}

void ArenaPause::ShowRecipesP1() {
    Show(recipesP1, true);
    UpdateHold();
}

void ArenaPause::ShowRecipesP2() {
    Show(recipesP2, true);
    UpdateHold();
}

void ArenaPause::HideRecipesP1() {
    Show(recipesP1, false);
    UpdateHold();
}

void ArenaPause::HideRecipesP2() {
    Show(recipesP2, false);
    UpdateHold();
}

bool ArenaPause::Paused() const {
    return Shown(pausePanel);
}

bool ArenaPause::Shown(const host::Ref<host::Object>& object) {
    return object && object->ActiveSelf();
}

void ArenaPause::Show(const host::Ref<host::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ArenaPause::UpdateHold() {
    // Recomputed from the panels rather than toggled: closing the pause panel while a recipe page
    // is open against the computer leaves the world held.
    const bool reading = Shown(recipesP1) || Shown(recipesP2);
    // Between two humans, an open recipe page alone does not stop play.
    GetEngine().SetWorldHeld(Paused() || (reading && ComputerPlays()));
}

void ArenaPause::Describe(host::TypeDescription<ArenaPause>& d) {
    d.Field("pauseButton", &ArenaPause::pauseButton);
    // The other references may be empty, which `Show` and `Shown` allow for.
    d.Field("pausePanel", &ArenaPause::pausePanel).Required();
    d.Field("helpP1", &ArenaPause::helpP1);
    d.Field("helpP2", &ArenaPause::helpP2);
    d.Field("recipesP1", &ArenaPause::recipesP1);
    d.Field("recipesP2", &ArenaPause::recipesP2);
    d.Method("Pause", &ArenaPause::Pause);
    d.Method("Resume", &ArenaPause::Resume);
    d.Method("Leave", &ArenaPause::Leave);
    d.Method("ShowRecipesP1", &ArenaPause::ShowRecipesP1);
    d.Method("ShowRecipesP2", &ArenaPause::ShowRecipesP2);
    d.Method("HideRecipesP1", &ArenaPause::HideRecipesP1);
    d.Method("HideRecipesP2", &ArenaPause::HideRecipesP2);
}

}  // namespace cauldron
