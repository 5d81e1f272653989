#include "opponent/demo_overlay.hpp"

#include <algorithm>

#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/scene/type_registry.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_opponent.hpp"

namespace cauldron {

namespace {

constexpr int kMenuScene = 0;
constexpr int kArenaScene = 1;

}  // namespace

void DemoOverlay::Start() {
    const ContainerOpponent* record = ContainerOpponent::Instance.Get();
    const bool demo = record != nullptr && record->Demo;
    if (host::Object* l = line.Get()) {
        l->SetActive(demo);
    }
    enabled = demo;
}

void DemoOverlay::Update() {
    // The match-end banner stands where the line would cover it; the clip comes next.
    const ManagerScore* score = ManagerScore::Instance.Get();
    if (host::Object* l = line.Get(); l != nullptr && score != nullptr && score->GameFinished()) {
        l->SetActive(false);
    }
    const host::Input& input = GetEngine().GetInput();
    const bool person =
        std::any_of(input.Touches().begin(), input.Touches().end(),
                    [](const host::Touch& t) { return !host::Input::IsSynthetic(t.fingerId); }) ||
        input.UiActionCount() > 0 || input.GetKey(host::Key::Enter) ||
        input.GetKey(host::Key::Escape);
    if (!person || leaving_) {
        return;
    }
    leaving_ = true;
    // "Tap to play" means it: the person takes player 1 against the computer at the level
    // chosen last, in a fresh arena.
    ContainerOpponent* record = ContainerOpponent::Instance.Get();
    if (record == nullptr) {
        GetEngine().LoadScene(kMenuScene);
        return;
    }
    record->Demo = false;
    record->ComputerP1 = false;
    record->ComputerP2 = true;
    GetEngine().LoadScene(kArenaScene);
}

void DemoOverlay::Describe(host::TypeDescription<DemoOverlay>& d) {
    d.Field("line", &DemoOverlay::line).Required();
}

}  // namespace cauldron
