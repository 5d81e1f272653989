#pragma once
// One arena match in process with the computer on the sides a test asks for: the real arena
// scene, every game type, its trace, and every synthetic touch the frames took, with its frame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_winner.hpp"
#include "shared/opponent_level.hpp"
#include "support/arena_run.hpp"

namespace opponent_test {

using cauldron::OpponentLevel;

/// A touch the computer made, with the frame whose input held it.
struct RecordedTouch {
    long frame = 0;
    host::Touch touch;
};

/// The shared arena run (its engine and trace) with the computer's touches recorded; frames
/// go through `Step` or `PlayFor` here, so that every touch is seen.
class ArenaMatch : private arena_test::ArenaRun {
  public:
    /// The arena loaded with `seed`; a side with a level is played by the computer, a side
    /// without one by nobody (passive). Nothing has run yet.
    ArenaMatch(std::uint64_t seed, std::optional<OpponentLevel> p1, std::optional<OpponentLevel> p2)
        : ArenaRun(arena_test::BuildScene{}, seed) {
        cauldron::ContainerOpponent& who = *cauldron::ContainerOpponent::Instance;
        who.ComputerP1 = p1.has_value();
        who.ComputerP2 = p2.has_value();
        who.LevelP1 = p1.value_or(OpponentLevel::normal);
        who.LevelP2 = p2.value_or(OpponentLevel::normal);
    }

    using ArenaRun::engine;
    using ArenaRun::trace;
    std::vector<RecordedTouch> touches;  ///< synthetic touches in frame order

    /// Runs one frame and records the synthetic touches it took.
    void Step() {
        const long frame = engine.Frame();
        engine.Step({});
        for (const host::Touch& t : engine.GetInput().Touches()) {
            if (host::Input::IsSynthetic(t.fingerId)) {
                touches.push_back({frame, t});
            }
        }
    }
    /// Plays until the match has ended or `seconds` of game time have passed; true when it ended.
    bool PlayFor(float seconds) {
        const long frames = static_cast<long>(seconds * 60.0f);
        for (long i = 0; i < frames; ++i) {
            Step();
            if (Finished()) {
                return true;
            }
        }
        return false;
    }
    /// True once the match has ended.
    bool Finished() const {
        const cauldron::ManagerScore* score = cauldron::ManagerScore::Instance.Get();
        return score != nullptr && score->GameFinished();
    }
    /// 1 or 2 for the side that won, 0 while undecided.
    int Winner() const {
        if (!Finished()) {
            return 0;
        }
        return cauldron::ContainerWinner::Instance->winner ==
                       cauldron::ContainerWinner::Winner::PlayerA
                   ? 1
                   : 2;
    }
    /// Game seconds played.
    float Seconds() const { return static_cast<float>(engine.Frame()) / 60.0f; }
};

}  // namespace opponent_test
