#pragma once
// The computer player's ladder of levels and what sets them apart: how fast it reacts, how well
// it aims and pulls, and what it plans; the adaptive mode moves along the ladder during a run.

#include <cstdint>
#include <optional>
#include <string>

#include "host/scene/enum_names.hpp"

namespace cauldron {

/// How well the computer plays: the ladder from easy to expert, each level beating the one
/// below about two matches in three, and `adaptive`, which climbs and descends it to keep a
/// player's matches close.
enum class OpponentLevel : std::int32_t {
    easy = 0,
    normal = 1,
    hard = 2,
    expert = 3,
    adaptive = 4
};

/// The highest rung of the ladder, as a skill value (easy 0, normal 1, hard 2, expert 3).
inline constexpr float kTopSkill = 3.0f;
/// The lowest place the adaptive computer goes to, a rung below easy.
inline constexpr float kBottomSkill = -1.0f;

/// Which side of the arena a player defends.
enum class Side : std::int32_t { player1 = 0, player2 = 1 };

/// The name of each level, as scene files and the command line write it.
inline constexpr host::EnumName<OpponentLevel> kLevelNames[] = {
    {"easy", OpponentLevel::easy},
    {"normal", OpponentLevel::normal},
    {"hard", OpponentLevel::hard},
    {"expert", OpponentLevel::expert},
    {"adaptive", OpponentLevel::adaptive}};
/// A scripted person the lab puts on a side to show how real players fare: the same hand as the
/// computer's, with a person's slower eyes, rougher aim and fewer recipes.
enum class HumanProfile : std::int32_t { none = 0, sloppy = 1, casual = 2, quick = 3 };

/// The name of each profile, as scene files and the command line write it.
inline constexpr host::EnumName<HumanProfile> kProfileNames[] = {{"none", HumanProfile::none},
                                                                 {"sloppy", HumanProfile::sloppy},
                                                                 {"casual", HumanProfile::casual},
                                                                 {"quick", HumanProfile::quick}};

/// The name of each side, as scene files write it.
inline constexpr host::EnumName<Side> kSideNames[] = {{"player1", Side::player1},
                                                      {"player2", Side::player2}};

/// The numbers behind one level.
struct LevelTuning {
    float reactionMin = 1.0f;    ///< seconds from one release to the next decision, at least
    float reactionMax = 2.0f;    ///< seconds, at most
    float eyeDelay = 0.25f;      ///< seconds from what happens to what it sees and acts on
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

/// The tuning of `level` (`adaptive` starts as normal).
const LevelTuning& Tuning(OpponentLevel level);
/// The tuning at a place on the ladder, `skill` from `kBottomSkill` (below easy) to `kTopSkill`
/// (expert): the
/// numbers blend between the two rungs beside it, the recipes are those of the lower one.
LevelTuning TuningAt(float skill);
/// The ladder's place of a level (adaptive: normal's).
float SkillOf(OpponentLevel level);
/// The tuning of a scripted person of `profile` (not `none`).
const LevelTuning& ProfileTuning(HumanProfile profile);
/// "sloppy", "casual", "quick" (or "none").
std::string ProfileName(HumanProfile profile);
/// The profile named `name` ("sloppy", "casual", "quick"), or none.
std::optional<HumanProfile> ProfileFromName(const std::string& name);
/// "easy", "normal", "hard", "expert" or "adaptive".
std::string LevelName(OpponentLevel level);
/// The level as a player reads it: "Easy", "Normal", ... "Adaptive".
std::string LevelTitle(OpponentLevel level);
/// "easy, normal, hard, expert or adaptive", for messages.
std::string LevelChoices();
/// The level named `name` ("easy", ... "adaptive"), or none.
std::optional<OpponentLevel> LevelFromName(const std::string& name);

}  // namespace cauldron
