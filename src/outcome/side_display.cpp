/*
 * Mirrors one side's damage by polling ManagerScore every frame instead of being notified by it.
 * Start records the rest position, the rest scale and the current damage; Update compares against
 * that damage to detect hits, and Animate offsets from those rest values. Missing records and
 * unset labels, picture or burst are tolerated, so the display degrades rather than fails.
 */
#include "outcome/side_display.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "host/core/engine.hpp"
#include "host/scene/number_range.hpp"
#include "host/scene/type_registry.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"

namespace cauldron {

namespace {

// Shake swings per second; over the default 0.45 seconds that gives about seven.
constexpr float kShakeHz = 16.0f;

}  // namespace

void SideDisplay::Start() {
    // Rest values are taken once and every animated frame is computed from them, so overlapping
    // hits neither enlarge the heart for good nor make the picture drift.
    heartScale_ = GetObject().LocalScale();
    if (look) {
        lookHome_ = look->LocalPosition();
    }
    if (nameLabel) {
        const ContainerWinner* record = ContainerWinner::Instance.Get();
        const ContainerPlayers* players = ContainerPlayers::Instance.Get();
        // Tournament names need both records; if either is missing, the computer's name is tried
        // instead.
        const bool named = record != nullptr && record->tournament && players != nullptr;
        // Against the computer its side says so, and at what level.
        const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
        const std::string computer =
            opponent != nullptr && !named
                ? opponent->ComputerName(playerOne ? Side::player1 : Side::player2)
                : std::string();
        if (named) {
            nameLabel->SetText(playerOne ? players->playerAName : players->playerBName);
        } else if (!computer.empty()) {
            nameLabel->SetText(computer);
        }
        // The whole object is switched, so a label with no name to show disappears together with
        // its placeholder text.
        nameLabel->GetObject().SetActive(named || !computer.empty());
    }
    // Taking the current damage as the baseline keeps a score that starts above zero from playing
    // a hit on the first frame.
    shownDamage_ = Damage();
    ShowHitsLeft(shownDamage_);
}

void SideDisplay::Update() {
    const std::int32_t damage = Damage();
    // Must be tested before `shownDamage_` is updated below. A rise of several points in one frame
    // counts as one hit, and a hit during a running animation restarts it from full strength.
    if (damage > shownDamage_) {
        hitTime_ = 0.0f;
        if (hitBurst && cauldron) {
            GetEngine().Instantiate(hitBurst, cauldron->Position());
        }
        // The phone in the players' hands feels the hit; the menu's demo plays to nobody.
        const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
        if (opponent == nullptr || !opponent->Demo) {
            GetEngine().Vibrate(hitVibration);
        }
    }
    // Also covers a drop in damage, which refreshes the number without any hit effect.
    if (damage != shownDamage_) {
        shownDamage_ = damage;
        ShowHitsLeft(damage);
    }
    Animate();
}

std::int32_t SideDisplay::Damage() const {
    const ManagerScore* score = ManagerScore::Instance.Get();
    // Without a score the side counts as unhurt.
    if (score == nullptr) {
        return 0;
    }
    return playerOne ? score->DamageP1() : score->DamageP2();
}

void SideDisplay::ShowHitsLeft(std::int32_t damage) {
    if (!hitsLeft) {
        return;
    }
    const ContainerBalance* balance = ContainerBalance::Instance.Get();
    const std::int32_t health = balance != nullptr ? balance->Health : 0;
    // The final strike can exceed the health, so the number stops at 0: health 5 and damage 7 show
    // 0, not -2.
    hitsLeft->SetText(std::to_string(std::max(0, health - damage)));
}

void SideDisplay::Animate() {
    // The negative value marks idle, so nothing is moved or scaled between hits.
    if (hitTime_ < 0.0f) {
        return;
    }
    hitTime_ += GetEngine().DeltaTime();
    // Capping at 1 makes the fade exactly 0 on the last frame, which puts picture and heart back
    // at rest before the timer is cleared. Halfway, at 0.225 of 0.45 seconds, the fade is 0.25:
    // the shake reaches at most 0.035 units and the heart is 1.0875 times its size.
    const float t = std::min(hitTime_ / hitSeconds, 1.0f);
    // Both fade out together: strong at the hit, gone when `hitSeconds` have passed.
    const float fade = (1.0f - t) * (1.0f - t);
    if (look) {
        const float swing = std::sin(2.0f * std::numbers::pi_v<float> * kShakeHz * hitTime_);
        // Both axes share one swing, so the picture moves along a slightly slanted line rather
        // than in a circle.
        look->SetLocalPosition(lookHome_ + host::Vec3{shakeDistance * fade * swing,
                                                      0.3f * shakeDistance * fade * swing, 0.0f});
    }
    GetObject().SetLocalScale(heartScale_ * (1.0f + heartJump * fade));
    if (t >= 1.0f) {
        hitTime_ = -1.0f;
    }
}

void SideDisplay::Describe(host::TypeDescription<SideDisplay>& d) {
    d.Field("playerOne", &SideDisplay::playerOne);
    d.Field("cauldron", &SideDisplay::cauldron);
    d.Field("look", &SideDisplay::look);
    d.Field("hitsLeft", &SideDisplay::hitsLeft);
    d.Field("nameLabel", &SideDisplay::nameLabel);
    d.Field("hitBurst", &SideDisplay::hitBurst);
    d.Field("hitVibration", &SideDisplay::hitVibration).Range(0, 5000);
    // Must stay above zero because Animate divides by it.
    d.Field("hitSeconds", &SideDisplay::hitSeconds).Positive(host::limits::kSeconds);
    d.Field("shakeDistance", &SideDisplay::shakeDistance).Range(0.0, host::limits::kSize);
    d.Field("heartJump", &SideDisplay::heartJump).Range(0.0, 10.0);
}

}  // namespace cauldron
