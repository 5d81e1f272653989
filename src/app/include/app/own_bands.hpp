#pragma once
// An online phone's own slingshot bands as the player's fingers have them now. The match plays
// this phone's touches `Delay()` frames after they happen, so its bands would trail the finger
// and appear late; drawn at the live finger instead, the pull feels instant while the grab and
// the launch stay in lockstep. Only the picture changes: the scene is left as both phones step it.

#include <vector>

#include "app/online_session.hpp"
#include "backends/sdl/world_drawer.hpp"
#include "host/core/input.hpp"

namespace app {

/// Stand-ins for this phone's bands in the arena of the running match, from the fingers down
/// now (`held`, as `backends::sdl::SdlInput::Held` gives them): a pull the match plays already
/// runs from its element to the live finger, and hides once that finger has lifted; a
/// touch-down the match has not played yet shows the band of the element it will take. Empty
/// outside the arena.
std::vector<backends::sdl::LineStandIn> OwnBands(const OnlineSession& session,
                                                 const std::vector<host::Touch>& held);

}  // namespace app
