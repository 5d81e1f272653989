/*
 * Loads scene 0 once the pointer has been held on the control long enough. Update gathers the held
 * time and shows it as a fill, while the pointer hooks decide whether time counts and drop it on
 * release or exit.
 */
#include "frontend/quit_button.hpp"

#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void QuitButton::Quit() {
    GetEngine().LoadScene(0);
}

void QuitButton::Update() {
    if (!pointerOver_ || !GetEngine().GetInput().PrimaryButtonHeld()) {
        return;
    }
    // At 1/60 s a frame, a MaxSeconds of 2 fills on the 120th held frame.
    Progress += GetEngine().DeltaTime();
    // With the slack a hold of exactly `MaxSeconds` counts as full.
    ProgressFill->SetFillAmount((Progress + host::Engine::kFrameSumSlack) / MaxSeconds);
    if (ProgressFill->FillAmount() >= 1.0f) {
        Quit();
    }
}

void QuitButton::OnPointerEnter() {
    pointerOver_ = true;
}

void QuitButton::OnPointerDown() {
    // A press counts as over the control even when no enter event came first.
    pointerOver_ = true;
}

void QuitButton::OnPointerExit() {
    pointerOver_ = false;
    ResetHold();
}

void QuitButton::OnPointerUp() {
    ResetHold();
}

void QuitButton::ResetHold() {
    ProgressFill->SetFillAmount(0.0f);
    Progress = 0.0f;
}

void QuitButton::Describe(host::TypeDescription<QuitButton>& d) {
    d.Field("ProgressFill", &QuitButton::ProgressFill).Required();
    d.Field("MaxSeconds", &QuitButton::MaxSeconds).Positive(host::limits::kSeconds);
    d.Field("Progress", &QuitButton::Progress).Range(0.0, host::limits::kSeconds);
    d.Method("Quit", &QuitButton::Quit);
}

}  // namespace cauldron
