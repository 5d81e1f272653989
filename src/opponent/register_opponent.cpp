/*
 * Adds the computer player, the opponent choice and the demo's two components to the caller's type
 * registry, each under its class name without the namespace.
 */
#include "opponent/register_opponent.hpp"

#include "host/scene/type_registry.hpp"
#include "opponent/computer_player.hpp"
#include "opponent/demo_overlay.hpp"
#include "opponent/demo_timer.hpp"
#include "opponent/opponent_choice.hpp"

namespace cauldron {

void RegisterOpponentTypes(host::TypeRegistry& types) {
    types.Add<ComputerPlayer>("ComputerPlayer");
    types.Add<OpponentChoice>("OpponentChoice");
    types.Add<DemoTimer>("DemoTimer");
    types.Add<DemoOverlay>("DemoOverlay");
}

}  // namespace cauldron
