#pragma once
// The computer player's three levels and what sets them apart: how fast it reacts, how well it
// aims and pulls, and what it plans.

#include <cstdint>
#include <optional>
#include <string>

#include "host/scene/enum_names.hpp"

namespace cauldron {

/// How well the computer plays.
enum class OpponentLevel : std::int32_t { easy = 0, normal = 1, hard = 2 };

/// Which side of the arena a player defends.
enum class Side : std::int32_t { player1 = 0, player2 = 1 };

/// The name of each level, as scene files and the command line write it.
inline constexpr host::EnumName<OpponentLevel> kLevelNames[] = {{"easy", OpponentLevel::easy},
                                                                {"normal", OpponentLevel::normal},
                                                                {"hard", OpponentLevel::hard}};
/// The name of each side, as scene files write it.
inline constexpr host::EnumName<Side> kSideNames[] = {{"player1", Side::player1},
                                                      {"player2", Side::player2}};

/// The numbers behind one level.
struct LevelTuning {
    float reactionMin = 1.0f;    ///< seconds from one release to the next decision, at least
    float reactionMax = 2.0f;    ///< seconds, at most
    int dragFramesMin = 10;      ///< frames the finger takes to pull back, at least
    int dragFramesMax = 20;      ///< frames, at most
    float aimError = 0.1f;       ///< largest error of the launch direction, radians
    float powerError = 0.2f;     ///< largest error of the pull, a share of the wanted pull
    float attackChance = 1.0f;   ///< chance to fling a death lying in reach at the rival's goal
    float craftChance = 1.0f;    ///< chance to craft death on purpose when a pair lies in reach
    bool clearPaths = false;     ///< looks for a shot no element blocks (direct or off a wall)
    bool chargesEnergy = false;  ///< feeds an energy element before striking with it
    bool craftsEnergy = false;   ///< crafts energy from two fires on purpose
    bool defends = false;        ///< crafts a shield while its barrier is down; sees threats
    bool breaksBarrier = false;  ///< breaks the rival's barrier with death before striking
    bool usesAirAndIce = false;  ///< when threatened: ice walls its goal, air blows strikes away
};

/// The tuning of `level`.
const LevelTuning& Tuning(OpponentLevel level);
/// "easy", "normal" or "hard".
std::string LevelName(OpponentLevel level);
/// The level named `name` ("easy", "normal", "hard"), or none.
std::optional<OpponentLevel> LevelFromName(const std::string& name);

}  // namespace cauldron
