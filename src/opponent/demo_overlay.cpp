#include "opponent/demo_overlay.hpp"

#include <algorithm>

#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_opponent.hpp"

namespace cauldron {

namespace {

constexpr int kMenuScene = 0;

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
    if (ContainerOpponent* record = ContainerOpponent::Instance.Get()) {
        record->Demo = false;
    }
    GetEngine().LoadScene(kMenuScene);
}

void DemoOverlay::Describe(host::TypeDescription<DemoOverlay>& d) {
    d.Field("line", &DemoOverlay::line).Required();
}

}  // namespace cauldron
