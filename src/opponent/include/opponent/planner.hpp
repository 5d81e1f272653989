#pragma once
// The computer player's choice of its next shot: which element to take, where to put the finger
// down and how it should fly. Plans in the order a player would think of them: strike with
// what can hurt, keep the own goal safe, craft what can hurt, then tidy the own half.

#include <optional>
#include <string>
#include <vector>

#include "host/core/random.hpp"
#include "host/core/vec.hpp"
#include "opponent/arena_view.hpp"
#include "shared/opponent_level.hpp"

namespace cauldron {

/// What a shot is for.
enum class PlanKind {
    Strike,
    BreakBarrier,
    Shield,
    Wall,
    Blow,
    Block,
    CraftDeath,
    CraftEnergy,
    CraftShield,
    Charge,
    Clear,
    Gather,
    Fling
};

/// One shot to play.
struct Plan {
    PlanKind kind = PlanKind::Fling;
    std::string element;  ///< registry name of the element to take
    host::Vec2 grab;      ///< world point the finger goes down at
    host::Vec2 velocity;  ///< launch velocity wanted, units/s, before the level's error
};

/// The name of `kind` ("strike", "craft death", ...), for logs and the lab.
std::string PlanName(PlanKind kind);

/// The next shot for `view` at `tuning`, or none when nothing is worth doing now; the elements
/// named in `avoid` are not taken. It takes from its own reach (own half and the middle), or
/// with `everywhere` from the whole screen, as a player does who has had nothing to play for a
/// while. Draws from `random` for the level's chances only.
std::optional<Plan> ChoosePlan(const ArenaView& view, const LevelTuning& tuning,
                               host::Random& random, const std::vector<std::string>& avoid = {},
                               bool everywhere = false);

}  // namespace cauldron
