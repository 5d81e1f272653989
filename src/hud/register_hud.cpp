/*
 * Ties the hud component types to the names the type registry knows them by, in one call on the
 * caller's registry.
 */
#include "hud/register_hud.hpp"

#include "host/scene/type_registry.hpp"
#include "hud/arena_pause.hpp"
#include "hud/charge_labels.hpp"
#include "hud/launch_hint.hpp"
#include "hud/quit_button.hpp"

namespace cauldron {

void RegisterHudTypes(host::TypeRegistry& types) {
    types.Add<QuitButton>("QuitButton");
    types.Add<LaunchHint>("LaunchHint");
    types.Add<ChargeLabels>("ChargeLabels");
    types.Add<ArenaPause>("ArenaPause");
}

}  // namespace cauldron
