/*
 * Adds up the seconds without input and, at idleSeconds, sets Demo in the ContainerOpponent record
 * and loads the arena, where DemoOverlay reads that flag.
 */
#include "opponent/demo_timer.hpp"

#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_winner.hpp"

namespace cauldron {

namespace {

constexpr int kArenaScene = 1;

}  // namespace

void DemoTimer::Start() {
    if (ContainerOpponent* record = ContainerOpponent::Instance.Get()) {
        // A flag left over from an earlier demo would keep Update from starting another one.
        record->Demo = false;
    }
}

void DemoTimer::Update() {
    const host::Input& input = GetEngine().GetInput();
    if (input.TouchCount() > 0 || input.UiActionCount() > 0 || input.PrimaryButtonHeld() || [&] {
            for (const host::Key k :
                 {host::Key::Left, host::Key::Right, host::Key::Up, host::Key::Down,
                  host::Key::Enter, host::Key::Escape, host::Key::Backspace}) {
                if (input.GetKey(k)) {
                    return true;
                }
            }
            return false;
        }()) {
        idle_ = 0.0f;
        return;
    }
    const ContainerWinner* winner = ContainerWinner::Instance.Get();
    ContainerOpponent* record = ContainerOpponent::Instance.Get();
    // A tournament only pauses the count: idle_ keeps its value here, whereas input and DemoHeld
    // set it back to zero.
    if (record == nullptr || (winner != nullptr && winner->tournament)) {
        return;
    }
    if (record->DemoHeld) {
        idle_ = 0.0f;
        return;
    }
    idle_ += GetEngine().DeltaTime();
    // idle_ goes on growing past the limit, so the Demo test keeps later frames from requesting
    // the scene again.
    if (idle_ + host::Engine::kFrameSumSlack >= idleSeconds && !record->Demo) {
        record->Demo = true;
        GetEngine().LoadScene(kArenaScene);
    }
}

void DemoTimer::Describe(host::TypeDescription<DemoTimer>& d) {
    d.Field("idleSeconds", &DemoTimer::idleSeconds).Positive(3600.0);
}

}  // namespace cauldron
