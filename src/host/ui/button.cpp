/*
 * Runs a button's click handlers only while the component is enabled, interactable and on an
 * active object, and registers its scene fields.
 */
#include "host/ui/button.hpp"

#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

void Button::Click() {
    if (!interactable || !enabled || !GetObject().ActiveInHierarchy()) {
        return;
    }
    onClick.Invoke();
}

void Button::Describe(TypeDescription<Button>& d) {
    d.Field("onClick", &Button::onClick);
    d.Field("interactable", &Button::interactable);
}

}  // namespace host
