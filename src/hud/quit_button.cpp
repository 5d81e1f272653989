#include "hud/quit_button.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/manager_audio.hpp"

namespace cauldron {

namespace {

constexpr int kToneQuarters = 4;

}  // namespace

void QuitButton::Quit() {
    GetEngine().LoadScene(0);
}

void QuitButton::Update() {
    if (!pointerOver_ || !GetEngine().GetInput().PrimaryButtonHeld()) {
        return;
    }
    Progress += GetEngine().DeltaTime();
    // With the slack a hold of exactly `MaxSeconds` counts as full.
    ProgressFill->SetFillAmount((Progress + host::Engine::kFrameSumSlack) / MaxSeconds);
    SoundQuarter();
    if (ProgressFill->FillAmount() >= 1.0f) {
        Quit();
    }
}

void QuitButton::OnPointerEnter() {
    pointerOver_ = true;
}

void QuitButton::OnPointerDown() {
    pointerOver_ = true;
}

void QuitButton::OnPointerExit() {
    pointerOver_ = false;
    ResetHold();
}

void QuitButton::OnPointerUp() {
    ResetHold();
}

void QuitButton::SoundQuarter() {
    // The tone comes in quarters through the game's one sound manager, so the players' volume
    // holds for it and a release simply starts no further quarter.
    const int due =
        std::min(kToneQuarters,
                 1 + static_cast<int>(std::floor(ProgressFill->FillAmount() * kToneQuarters)));
    ManagerAudio* audio = ManagerAudio::Instance.Get();
    while (quartersSounded_ < due) {
        ++quartersSounded_;
        if (audio != nullptr && !holdTone.empty()) {
            audio->PlaySoundEffect(holdTone + std::to_string(quartersSounded_));
        }
    }
}

void QuitButton::ResetHold() {
    ProgressFill->SetFillAmount(0.0f);
    Progress = 0.0f;
    quartersSounded_ = 0;
}

void QuitButton::Describe(host::TypeDescription<QuitButton>& d) {
    d.Field("ProgressFill", &QuitButton::ProgressFill).Required();
    d.Field("MaxSeconds", &QuitButton::MaxSeconds).Positive(host::limits::kSeconds);
    d.Field("Progress", &QuitButton::Progress).Range(0.0, host::limits::kSeconds);
    d.Field("holdTone", &QuitButton::holdTone);
    d.Method("Quit", &QuitButton::Quit);
}

}  // namespace cauldron
