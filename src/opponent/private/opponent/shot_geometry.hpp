#pragma once
// The geometry of a slingshot shot for the computer player: how fast an element must leave to
// get somewhere under the arena's damping, the ways to a target (straight or off the top or
// bottom wall) and whether an element in sight stands in the way.

#include <optional>
#include <string>
#include <vector>

#include "host/core/vec.hpp"
#include "opponent/arena_view.hpp"

namespace cauldron {

/// One way from an element to a target point.
struct Route {
    host::Vec2 direction;  ///< launch direction, length 1
    float length = 0.0f;   ///< path length to the target, world units
    bool offWall = false;  ///< bounces once off the top or bottom wall
    float wallY = 0.0f;    ///< world y of the centre as it bounces (offWall only)
};

/// Bounciness of an element against a wall (the larger of the two, as the physics mixes it).
inline constexpr float kWallBounce = 0.8f;

/// Launch speed (units/s) that carries an element `length` world units under `damping` (per
/// second) and leaves it moving at `arrive` units/s there.
float LaunchSpeed(float length, float arrive, float damping);

/// The straight way from `from` to `to`, and when `offWalls` also the ways off the top and
/// bottom wall for an element of `radius`, straight first.
std::vector<Route> RoutesTo(const ArenaView& view, host::Vec2 from, host::Vec2 to, float radius,
                            bool offWalls);

/// Number of elements in sight, other than those named in `ignore`, that an element of `radius`
/// would touch on `route` from `from` before it is `stopShort` units from the route's end (the
/// distance at which it meets a target element).
int Blockers(const ArenaView& view, host::Vec2 from, const Route& route, float radius,
             const std::vector<std::string>& ignore, float stopShort);

/// The route of `RoutesTo` with the fewest blockers (straight first among equals), with their
/// number; none when there is no route.
std::optional<std::pair<Route, int>> LeastBlockedRoute(const ArenaView& view, host::Vec2 from,
                                                       host::Vec2 to, float radius, bool offWalls,
                                                       const std::vector<std::string>& ignore,
                                                       float stopShort);

}  // namespace cauldron
