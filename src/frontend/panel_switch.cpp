/*
 * Sets the active flag of the component's own object; both methods are registered by name and can
 * be repeated without further effect.
 */
#include "frontend/panel_switch.hpp"

#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void PanelSwitch::Show() {
    GetObject().SetActive(true);
}

void PanelSwitch::Hide() {
    GetObject().SetActive(false);
}

void PanelSwitch::Describe(host::TypeDescription<PanelSwitch>& d) {
    d.Method("Show", &PanelSwitch::Show);
    d.Method("Hide", &PanelSwitch::Hide);
}

}  // namespace cauldron
