/*
 * Copies the object's name to the label on every update, so a rename shows without any
 * notification.
 */
#include "frontend/identifier.hpp"

#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void Identifier::Update() {
    text->SetText(GetObject().name);
}

void Identifier::Describe(host::TypeDescription<Identifier>& d) {
    d.Field("text", &Identifier::text).Required();
}

}  // namespace cauldron
