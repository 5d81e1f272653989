/*
 * Adds the front end's component types to the registry, each under a string name. The engine
 * passes its registry to the scene parser, and Component::TypeName reads the name back for error
 * lines, so changing a string here reaches beyond this function.
 */
#include "frontend/register_frontend.hpp"

#include "frontend/audio_settings.hpp"
#include "frontend/button_clicks.hpp"
#include "frontend/game_settings.hpp"
#include "frontend/identifier.hpp"
#include "frontend/manager_balance.hpp"
#include "frontend/manager_panels.hpp"
#include "frontend/panel_switch.hpp"
#include "frontend/quick_start.hpp"
#include "frontend/startup.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void RegisterFrontendTypes(host::TypeRegistry& types) {
    types.Add<AudioSettings>("AudioSettings");
    types.Add<ManagerPanels>("ManagerPanels");
    types.Add<Startup>("Startup");
    types.Add<QuickStart>("QuickStart");
    types.Add<Identifier>("Identifier");
    types.Add<PanelSwitch>("PanelSwitch");
    types.Add<ButtonClicks>("ButtonClicks");
    types.Add<ManagerBalance>("ManagerBalance");
    types.Add<GameSettings>("GameSettings");
}

}  // namespace cauldron
