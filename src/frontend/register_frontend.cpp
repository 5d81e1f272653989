#include "frontend/register_frontend.hpp"

#include "frontend/audio_settings.hpp"
#include "frontend/button_clicks.hpp"
#include "frontend/identifier.hpp"
#include "frontend/manager_panels.hpp"
#include "frontend/panel_switch.hpp"
#include "frontend/quick_start.hpp"
#include "frontend/startup.hpp"
#include "host/scene/type_registry.hpp"
#include "hud/charge_labels.hpp"
#include "hud/launch_hint.hpp"
#include "hud/quit_button.hpp"
#include "shared/dont_destroy.hpp"
#include "shared/manager_audio.hpp"

namespace cauldron {

void RegisterFrontendTypes(host::TypeRegistry& types) {
    types.Add<ManagerAudio>("ManagerAudio");
    types.Add<AudioSettings>("AudioSettings");
    types.Add<ManagerPanels>("ManagerPanels");
    types.Add<Startup>("Startup");
    types.Add<QuickStart>("QuickStart");
    types.Add<QuitButton>("QuitButton");
    types.Add<DontDestroy>("DontDestroy");
    types.Add<Identifier>("Identifier");
    types.Add<PanelSwitch>("PanelSwitch");
    types.Add<ButtonClicks>("ButtonClicks");
    types.Add<LaunchHint>("LaunchHint");
    types.Add<ChargeLabels>("ChargeLabels");
}

}  // namespace cauldron
