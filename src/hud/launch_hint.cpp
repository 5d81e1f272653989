#include "hud/launch_hint.hpp"

#include <algorithm>

#include "host/core/engine.hpp"
#include "host/scene/number_range.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_winner.hpp"
#include "shared/element_registry.hpp"

namespace cauldron {

namespace {

// Share of `t` between `from` and `to`, eased in and out, 0–1.
float Ease(float t, float from, float to) {
    const float x = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

void LaunchHint::Start() {
    // A match that ended has taught the players already: the hint is for the run's first. The
    // menu's demo teaches nobody: only a match the players played counts.
    const ContainerWinner* record = ContainerWinner::Instance.Get();
    // Nobody needs to teach the computer.
    const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
    const bool computer =
        opponent != nullptr && opponent->PlaysSide(playerOne ? Side::player1 : Side::player2);
    if ((record != nullptr && record->playersMatchEnded) || computer) {
        GetObject().SetActive(false);
        return;
    }
    if (hand) {
        handHome_ = hand->GetObject().LocalPosition();
    }
    if (ball) {
        ballHome_ = ball->GetObject().LocalPosition();
    }
    Pose(1.0f);
}

void LaunchHint::Update() {
    time_ += GetEngine().DeltaTime();
    if (fadeFrom_ < 0.0f && (time_ >= showSeconds || PersonLaunched())) {
        fadeFrom_ = time_;
    }
    const float alpha =
        fadeFrom_ < 0.0f ? 1.0f : 1.0f - std::min((time_ - fadeFrom_) / fadeSeconds, 1.0f);
    if (alpha <= 0.0f) {
        GetObject().SetActive(false);
        return;
    }
    Pose(alpha);
}

bool LaunchHint::PersonLaunched() {
    // The computer's shots teach nobody: against it the lesson stays until the person's own
    // first launch (or its time is up).
    const ElementRegistry* registry = ElementRegistry::Instance.Get();
    return registry != nullptr && registry->PersonLaunches() > 0;
}

void LaunchHint::Pose(float alpha) {
    // One cycle: press (to 0.15), pull back (to 0.55), let go and fly (to 0.8), rest.
    const float t =
        time_ / cycleSeconds - static_cast<float>(static_cast<int>(time_ / cycleSeconds));
    const float pulled = Ease(t, 0.15f, 0.55f);
    const float flown = Ease(t, 0.55f, 0.8f);
    const host::Vec3 back{pull.x * pulled, pull.y * pulled, 0.0f};
    if (hand) {
        // The hand lifts (fades) once it has let go and comes back for the next press.
        const float lifted =
            t < 0.55f ? 0.0f : Ease(t, 0.55f, 0.65f) * (1.0f - Ease(t, 0.9f, 1.0f));
        hand->GetObject().SetLocalPosition(handHome_ + back);
        hand->color.a = alpha * (1.0f - 0.8f * lifted);
    }
    if (ball) {
        // Let go, it flies the other way, several pulls' length, and fades on its way.
        const host::Vec3 flight{-pull.x * 4.0f * flown, -pull.y * 4.0f * flown, 0.0f};
        ball->GetObject().SetLocalPosition(ballHome_ +
                                           (t < 0.55f ? back : back * (1.0f - flown) + flight));
        ball->color.a = alpha * (t < 0.55f ? 0.9f : 0.9f * (1.0f - flown));
    }
    if (label) {
        label->color.a = alpha;
    }
}

void LaunchHint::Describe(host::TypeDescription<LaunchHint>& d) {
    d.Field("playerOne", &LaunchHint::playerOne);
    d.Field("hand", &LaunchHint::hand);
    d.Field("ball", &LaunchHint::ball);
    d.Field("label", &LaunchHint::label);
    d.Field("pull", &LaunchHint::pull).Range(-host::limits::kPixels, host::limits::kPixels);
    d.Field("showSeconds", &LaunchHint::showSeconds).Range(0.0, host::limits::kSeconds);
    d.Field("fadeSeconds", &LaunchHint::fadeSeconds).Positive(host::limits::kSeconds);
    d.Field("cycleSeconds", &LaunchHint::cycleSeconds).Positive(host::limits::kSeconds);
}

}  // namespace cauldron
