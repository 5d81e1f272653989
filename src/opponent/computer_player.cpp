#include "opponent/computer_player.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "host/scene/type_registry.hpp"
#include "input/multiple_touch.hpp"
#include "opponent/arena_view.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_opponent.hpp"

namespace cauldron {

namespace {

// Seconds to wait before looking again when nothing is worth a shot, at least and at most: a
// person's glances come at no fixed beat, so two players waiting for the same element do not
// reach for it in the same order every time.
constexpr float kRecheckMin = 0.15f;
constexpr float kRecheckMax = 0.35f;
// The same for a player who has had nothing to play for a while and watches closely.
constexpr float kEagerMin = 0.05f;
constexpr float kEagerMax = 0.12f;
// Shots at one element after which it is left alone, until nothing else comes up.
constexpr int kMaxTries = 4;
// Frames between the two glances a motion is judged from.
constexpr int kMotionFrames = 6;
// Looks it takes at the held element after the first aim, each a reaction time after the last:
// a hand pulls toward one point and is set right only now and then, not frame by frame.
constexpr int kMaxCorrections = 2;
// The adaptive computer: rungs it moves per point of lead within a match, and after a match,
// at least and per point of the final margin.
constexpr float kAdaptPerLead = 0.8f;
constexpr float kAdaptAfterMatch = 0.4f;
constexpr float kAdaptPerPoint = 0.15f;
// Game seconds without a launch after which it stops waiting its reaction time.
constexpr double kRestless = 3.5;
// Game seconds without a launch after which the elements left alone are tried again.
constexpr double kGiveUpAvoiding = 3.0;
// Game seconds without a launch after which it takes from the rival's half too.
constexpr double kReachOver = 5.0;
// Game seconds an element another hand took first is not reached for again.
constexpr double kMissMemory = 2.0;
// Stream number of the computer's own random source; each side adds its index.
constexpr std::uint64_t kRandomStream = 0x6f70706f6e656e74ull;

host::Vec2 Rotate(host::Vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void ComputerPlayer::Start() {
    const ContainerOpponent* record = ContainerOpponent::Instance.Get();
    if (record == nullptr || !record->PlaysSide(side)) {
        enabled = false;
        return;
    }
    level_ = record->LevelOf(side);
    profile_ = record->ProfileOf(side);
    tuning_ = profile_ != HumanProfile::none ? ProfileTuning(profile_) : Tuning(level_);
    if (level_ == OpponentLevel::adaptive && profile_ == HumanProfile::none) {
        startSkill_ = std::clamp(record->AdaptiveSkill, kBottomSkill, kTopSkill);
        skill_ = startSkill_;
        tuning_ = TuningAt(skill_);
    }
    const bool other = record->SwappedStreams;
    random_ = GetEngine().RandomStream(
        kRandomStream + static_cast<std::uint64_t>(side == Side::player1 ? other : !other));
    wait_ = random_.Range(tuning_.reactionMin, tuning_.reactionMax);
}

void ComputerPlayer::Update() {
    // What the eyes took in this frame; what it acts on is some frames old.
    seen_.push_front(GlanceAt(side));
    while (static_cast<int>(seen_.size()) > EyeFrames() + kMotionFrames + 1) {
        seen_.pop_back();
    }
    const ManagerScore* score = ManagerScore::Instance.Get();
    const bool over = score != nullptr && score->GameFinished();
    if (level_ == OpponentLevel::adaptive && profile_ == HumanProfile::none && score != nullptr) {
        Adapt(*score, over);
    }
    if (phase_ == Phase::Idle) {
        if (!over) {
            Think();
        }
        return;
    }
    if (over) {
        if (phase_ == Phase::Reach) {
            phase_ = Phase::Idle;  // the hand was on its way: nothing is down to lift
        } else {
            Lift(finger_);
        }
        return;
    }
    ++frame_;
    switch (phase_) {
        case Phase::Reach:
            if (frame_ >= reachFrames_) {
                phase_ = Phase::Down;
                frame_ = 0;
                Touch(host::TouchPhase::Began, finger_);
            }
            break;
        case Phase::Down:
            // The touch-down reaches the touch loop in the frame after it was added; one more
            // frame and the gesture it made is there to see.
            if (frame_ < 2) {
                Touch(host::TouchPhase::Stationary, finger_);
            } else if (HoldsPlannedElement()) {
                phase_ = Phase::Pull;
                frame_ = 0;
                // The aim is taken once, as the element is grabbed, from where the eyes see it.
                aimFrom_ = SeenHeldElement();
                corrections_ = 0;
                sinceAim_ = 0;
                Touch(host::TouchPhase::Stationary, finger_);
            } else if (const MultipleTouch* touch = MultipleTouch::Instance.Get();
                       touch != nullptr &&
                       std::any_of(touch->gestures.begin(), touch->gestures.end(),
                                   [&](const auto& g) { return g->touchId == FingerId(); })) {
                // Took another element: back to the touch-down point, so that letting go only
                // nudges it.
                phase_ = Phase::Abort;
                finger_ = anchor_;
                Touch(host::TouchPhase::Moved, finger_);
            } else {
                // Took nothing: the rival's hand got there first while the eyes still saw it
                // lying free. That element is left to the rival for a while.
                missed_.emplace_back(plan_.element, GetEngine().Time() + kMissMemory);
                Lift(finger_);
                // Its hand is already out: it looks again as soon as its eyes have caught up.
                wait_ = std::min(wait_, tuning_.eyeDelay);
            }
            break;
        case Phase::Pull:
            if (!HoldsPlannedElement()) {
                Lift(finger_);
                break;
            }
            Correct();
            finger_ = host::Vec2::Lerp(
                anchor_, PullPoint(), static_cast<float>(frame_) / static_cast<float>(dragFrames_));
            Touch(host::TouchPhase::Moved, finger_);
            if (frame_ >= dragFrames_) {
                phase_ = Phase::Hold;
                frame_ = 0;
            }
            break;
        case Phase::Hold:
            if (!HoldsPlannedElement()) {
                Lift(finger_);
                break;
            }
            if (frame_ < holdFrames_) {
                // The element was pulled a little while the finger moved; a last look may set
                // the aim right before letting go.
                Correct();
                finger_ = PullPoint();
                Touch(host::TouchPhase::Moved, finger_);
            } else {
                ++shots_;
                lastShot_ = GetEngine().Time();
                Lift(finger_);
            }
            break;
        case Phase::Abort:
            Lift(finger_);
            break;
        case Phase::Idle:
            break;
    }
}

void ComputerPlayer::Think() {
    wait_ -= GetEngine().DeltaTime();
    // A player who has not played for a while stops weighing the next shot for long.
    const bool restless = GetEngine().Time() - lastShot_ > kRestless;
    if (restless) {
        wait_ = std::min(wait_, kEagerMax);
    }
    if (wait_ > 0.0f) {
        return;
    }
    // It acts on the arena as it was a reaction time ago, and judges motion as a person does,
    // from where things were a moment before that.
    lookedAt_ = SeeMotion(LookAtArena(GetEngine(), side), Seen(EyeFrames()),
                          Seen(EyeFrames() + kMotionFrames),
                          static_cast<float>(kMotionFrames) * GetEngine().DeltaTime());
    const LevelTuning& t = tuning_;
    // Elements given up on are tried again once nothing else has come up for a while: a
    // player who waits forever for a better element is stuck, not careful.
    if (GetEngine().Time() - lastShot_ > kGiveUpAvoiding && !avoid_.empty()) {
        avoid_.clear();
        tries_.clear();
    }
    const double now = GetEngine().Time();
    missed_.erase(std::remove_if(missed_.begin(), missed_.end(),
                                 [&](const auto& m) { return m.second <= now; }),
                  missed_.end());
    std::vector<std::string> avoid = avoid_;
    for (const auto& [name, until] : missed_) {
        avoid.push_back(name);
    }
    // A player whose own reach has given nothing for a while reaches over the whole screen.
    const bool everywhere = now - lastShot_ > kReachOver;
    const std::optional<Plan> plan = ChoosePlan(lookedAt_, t, random_, avoid, everywhere);
    if (!plan) {
        wait_ = restless ? random_.Range(kEagerMin, kEagerMax)
                         : random_.Range(kRecheckMin, kRecheckMax);
        return;
    }
    plan_ = *plan;
    // An element taken again and again is stuck (in a corner, against a wall): leave it be.
    const bool strike = plan_.kind == PlanKind::Strike || plan_.kind == PlanKind::BreakBarrier;
    if (!strike && ++tries_[plan_.element] >= kMaxTries) {
        avoid_.push_back(plan_.element);
    }
    // The level's hand: the direction off by up to `aimError`, the pull off by up to
    // `powerError` of itself. Each draw is named first: the operands of one expression may be
    // evaluated in either order, and each compiler picks its own.
    const float power = random_.Range(-t.powerError, t.powerError);
    const float aim = random_.Range(-t.aimError, t.aimError);
    const host::Vec2 velocity = Rotate(plan_.velocity, aim) * (1.0f + power);
    pull_ = velocity * (-1.0f / lookedAt_.launchFactor);
    dragFrames_ = random_.Range(t.dragFramesMin, t.dragFramesMax + 1);
    holdFrames_ = random_.Range(1, 3);
    // The hand takes a moment to get there, the quicker the faster it pulls (and the hand of a
    // player waiting for anything to play hovers ready): two players who reach for the same
    // element at the same moment do not always touch in the same frame.
    reachFrames_ = restless
                       ? random_.Range(1, 3)
                       : random_.Range(std::max(1, t.dragFramesMin / 4), t.dragFramesMin / 2 + 1);
    anchor_ = plan_.grab;
    finger_ = anchor_;
    phase_ = Phase::Reach;
    frame_ = 0;
}

void ComputerPlayer::Adapt(const ManagerScore& score, bool over) {
    const bool one = side == Side::player1;
    const int own = one ? score.DamageP1() : score.DamageP2();
    const int rival = one ? score.DamageP2() : score.DamageP1();
    if (over) {
        // The next match starts nearer to where this one should have been played: a step
        // down the ladder after a win, up after a loss, more for a wide margin.
        if (!adapted_) {
            adapted_ = true;
            const float margin = static_cast<float>(std::abs(rival - own));
            const float step = kAdaptAfterMatch + kAdaptPerPoint * margin;
            if (ContainerOpponent* record = ContainerOpponent::Instance.Get()) {
                record->AdaptiveSkill =
                    std::clamp(startSkill_ + (rival > own ? -step : step), kBottomSkill, kTopSkill);
            }
        }
        return;
    }
    // Within the match it eases off while ahead and plays harder while behind, a rung per
    // few points of lead, so that the match stays close.
    const float skill = std::clamp(startSkill_ - kAdaptPerLead * static_cast<float>(rival - own),
                                   kBottomSkill, kTopSkill);
    if (skill != skill_) {
        skill_ = skill;
        tuning_ = TuningAt(skill_);
    }
}

const Glance& ComputerPlayer::Seen(int frames) const {
    return seen_[static_cast<std::size_t>(
        std::clamp(frames, 0, static_cast<int>(seen_.size()) - 1))];
}

int ComputerPlayer::EyeFrames() const {
    return static_cast<int>(std::lround(tuning_.eyeDelay / GetEngine().DeltaTime()));
}

host::Vec2 ComputerPlayer::SeenHeldElement() const {
    if (const MultipleTouch* registry = MultipleTouch::Instance.Get()) {
        for (const auto& g : registry->gestures) {
            if (g->touchId == FingerId() && g->element.Get() != nullptr) {
                const int id = g->element->Id();
                for (const GlancedElement& e : Seen(EyeFrames()).elements) {
                    if (e.id == id) {
                        return e.position;
                    }
                }
            }
        }
    }
    return anchor_;
}

void ComputerPlayer::Correct() {
    // A new look is only worth something once the eyes have caught up with the last one.
    if (++sinceAim_ < std::max(1, EyeFrames()) || corrections_ >= kMaxCorrections) {
        return;
    }
    aimFrom_ = SeenHeldElement();
    ++corrections_;
    sinceAim_ = 0;
}

host::Vec2 ComputerPlayer::PullPoint() const {
    // Launch velocity = (2 × anchor − finger − element) × factor, so the finger goes where that
    // gives the wanted velocity from the element's spot as the eyes saw it at the last look.
    const host::Vec2 p = anchor_ * 2.0f - aimFrom_ + pull_;
    // A finger cannot leave the screen: a pull that would is cut short along its own line.
    return anchor_ + (p - anchor_) * lookedAt_.PullOnScreen(anchor_, p - anchor_);
}

bool ComputerPlayer::HoldsPlannedElement() const {
    const MultipleTouch* registry = MultipleTouch::Instance.Get();
    if (registry == nullptr) {
        return false;
    }
    return std::any_of(registry->gestures.begin(), registry->gestures.end(), [&](const auto& g) {
        return g->touchId == FingerId() && g->element.Get() != nullptr &&
               g->element->name == plan_.element;
    });
}

void ComputerPlayer::Touch(host::TouchPhase phase, host::Vec2 world) {
    const host::Camera* camera = host::Camera::Main(GetEngine());
    if (camera == nullptr) {
        return;
    }
    const host::Vec3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    GetEngine().GetInput().AddSyntheticTouch({FingerId(), screen.XY(), phase});
}

void ComputerPlayer::Lift(host::Vec2 world) {
    Touch(host::TouchPhase::Ended, world);
    phase_ = Phase::Idle;
    frame_ = 0;
    wait_ = random_.Range(tuning_.reactionMin, tuning_.reactionMax);
}

void ComputerPlayer::Describe(host::TypeDescription<ComputerPlayer>& d) {
    d.Field("side", &ComputerPlayer::side);
}

}  // namespace cauldron
