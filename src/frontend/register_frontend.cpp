#include "frontend/register_frontend.hpp"

#include "frontend/audio_settings.hpp"
#include "frontend/button_clicks.hpp"
#include "frontend/charge_labels.hpp"
#include "frontend/dont_destroy.hpp"
#include "frontend/identifier.hpp"
#include "frontend/launch_hint.hpp"
#include "frontend/manager_audio.hpp"
#include "frontend/manager_panels.hpp"
#include "frontend/panel_switch.hpp"
#include "frontend/quick_start.hpp"
#include "frontend/quit_button.hpp"
#include "frontend/startup.hpp"
#include "host/scene/type_registry.hpp"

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
