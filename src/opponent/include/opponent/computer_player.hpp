#pragma once
// The computer opponent: plays one side of the arena with one finger, the way a person does.
// It looks at what lies in its reach, picks a shot, puts a synthetic finger down on the element,
// pulls back over a few frames and lets go; the touches enter the frame's input like a finger's
// and go through the touch loop, the slingshot and the physics. It never moves or makes an
// element itself. Whether it plays, and how well, comes from `ContainerOpponent` at start.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/input.hpp"
#include "host/core/random.hpp"
#include "host/core/vec.hpp"
#include "opponent/arena_view.hpp"
#include "opponent/planner.hpp"
#include "shared/opponent_level.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerScore;

class ComputerPlayer : public host::Component {
  public:
    /// Finger id of the computer's touches for player 1; player 2's is the next one.
    static constexpr int kFingerP1 = host::Input::kFirstSyntheticFinger;

    Side side = Side::player2;  ///< the side it plays (set with the scene)

    /// Reads the record: switches itself off unless the computer plays `side` in this match,
    /// takes the level and its own random source, and waits one reaction before the first shot.
    void Start() override;
    /// Thinks when idle, else moves its finger one frame on; adds this frame's touch.
    void Update() override;

    /// True when it plays this match (after `Start`).
    bool Playing() const { return enabled; }
    /// Its level (after `Start`).
    OpponentLevel Level() const { return level_; }
    /// The scripted person it stands in for, `none` when it plays as the computer.
    HumanProfile Profile() const { return profile_; }
    /// Finger id of its touches.
    int FingerId() const { return kFingerP1 + static_cast<int>(side); }
    /// Shots it has released so far in this match.
    int Shots() const { return shots_; }

    static void Describe(host::TypeDescription<ComputerPlayer>& d);

  private:
    enum class Phase { Idle, Reach, Down, Pull, Hold, Abort };
    void Think();
    // The adaptive level's move along the ladder by the score.
    void Adapt(const ManagerScore& score, bool over);
    // The glance of `frames` frames ago (the oldest kept when there are not so many).
    const Glance& Seen(int frames) const;
    int EyeFrames() const;
    void Touch(host::TouchPhase phase, host::Vec2 world);
    void Lift(host::Vec2 world);
    bool HoldsPlannedElement() const;
    // Where the eyes last saw the element its finger holds (the touch-down point when none).
    host::Vec2 SeenHeldElement() const;
    // Looks at the held element again when a reaction time has passed since the last look and
    // it has looks left for this pull.
    void Correct();
    host::Vec2 PullPoint() const;

    OpponentLevel level_ = OpponentLevel::normal;
    HumanProfile profile_ = HumanProfile::none;
    LevelTuning tuning_;       // what its level or profile lets it do
    float startSkill_ = 1.0f;  // adaptive: the ladder place it started the match at
    float skill_ = 1.0f;       // adaptive: the place it plays at now
    bool adapted_ = false;     // adaptive: the match's result has moved the record
    host::Random random_;
    Phase phase_ = Phase::Idle;
    float wait_ = 0.0f;  // seconds until the next decision
    int frame_ = 0;      // frames into the current phase
    int dragFrames_ = 10;
    int holdFrames_ = 1;
    int reachFrames_ = 2;  // frames from the decision to the touch-down
    Plan plan_;
    ArenaView lookedAt_;       // the arena as it looked when the shot was planned
    std::deque<Glance> seen_;  // where the elements were drawn, the newest first
    host::Vec2 anchor_;        // where the finger went down
    host::Vec2 pull_;          // finger offset from the element that gives the wanted launch
    host::Vec2 finger_;        // where the finger is now
    host::Vec2 aimFrom_;       // where the pull assumes the held element is (its last look)
    int corrections_ = 0;      // looks taken since the first aim of this pull
    int sinceAim_ = 0;         // frames since the last look
    int shots_ = 0;
    double lastShot_ = 0.0;             // game seconds of the last release
    std::map<std::string, int> tries_;  // shots per element: one that never gets anywhere
    std::vector<std::string> avoid_;    // elements it has given up on this match
    // Elements another hand took just before its own touch, with the game second until which
    // it leaves them be.
    std::vector<std::pair<std::string, double>> missed_;
};

}  // namespace cauldron
