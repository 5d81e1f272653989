#pragma once
// Plans a whole short match for the screenshot tests: the menu's balance sets the health to 1,
// the match starts, fire is launched into earth to craft death, and the death element is
// launched into a cauldron, which ends the match.

#include <array>
#include <functional>
#include <string>

#include "arena_plan.hpp"
#include "host/core/object.hpp"
#include "screenshot_fixture.hpp"

namespace sdl_test {

/// From the menu, as a player does it: Single match, its Balance, health 1, back to that panel
/// (frames 1 to 4).
#define CC_HEALTH_ONE                                                                  \
    "{\"frame\": 1, \"click\": \"Canvas/ButtonGame\"}\n"                               \
    "{\"frame\": 2, \"click\": \"Canvas/PanelGame/ButtonBalance\"}\n"                  \
    "{\"frame\": 3, \"slider\": \"Canvas/PanelBalance/HealthSlider\", \"value\": 1}\n" \
    "{\"frame\": 4, \"click\": \"Canvas/PanelBalance/ButtonClose\"}\n"
/// Health 1, then the single match's start, which plays the intro first.
inline constexpr const char* kSingleMatchHealthOne =
    CC_HEALTH_ONE "{\"frame\": 6, \"click\": \"Canvas/PanelGame/ButtonStart\"}\n";
/// Health 1, back to the menu, then a four-player tournament of `names` (in entry order) and
/// its first match (frames 5 to 14).
std::string TournamentStart(const std::array<std::string, 4>& names);

/// A planned match and the frames at which its stages happen.
struct MatchPlan {
    Shot shot;              ///< the run (its script holds the whole plan)
    long arenaLoaded = -1;  ///< first frame of the arena
    long bannerShown = -1;  ///< frame after which the match-end banner shows
    long winnerScene = -1;  ///< first frame of the winner clip's scene
};

/// Positions of an element playing `a` and one playing `b`, nearest each other among the
/// pairs with no other element within `clearance` world units of the line between them.
bool FindPairWithClearance(Sim& sim, const std::string& a, const std::string& b, float clearance,
                           host::Vec3& first, host::Vec3& second);
/// The same, with the widest clearance (1, 0.8 or 0.6 units) some pair has.
bool FindClearPair(Sim& sim, const std::string& a, const std::string& b, host::Vec3& first,
                   host::Vec3& second);

/// Appends to `plan.shot.script` (which leads from its start to a loaded arena) a craft of
/// death and its launch into a cauldron, trying targets until `landed` holds after a launch;
/// fills in `arenaLoaded` and returns the first frame after which `landed` holds, or -1.
long PlanDeathLaunch(MatchPlan& plan, long maxFrames, const std::function<bool(Sim&)>& landed);
/// `PlanDeathLaunch` until the match ends; fills the frames in. False when no try ended it.
bool PlanMatchEnd(MatchPlan& plan, long maxFrames);
/// First frame of the menu again after the winner clip of a planned match, or -1 within 400
/// frames of the clip's start.
long MenuAgain(const MatchPlan& plan);

}  // namespace sdl_test
