/*
 * Forwards a component's requests to the engine that its owning object belongs to. Apart from
 * SetUpdating, these methods need that object to be set already.
 */
#include "host/core/component.hpp"

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/type_name.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

void Component::SetUpdating(bool on) {
    if (object_ == nullptr) {
        updating_ = on;  // registered with its object as it says now
        return;
    }
    GetEngine().SetUpdating(*this, on);
}

void Component::StartRoutine(Routine routine) {
    GetEngine().StartRoutine(*this, std::move(routine));
}

std::string Component::TypeName() const {
    // typeid(*this) gives the derived type, so one base method names every component; an
    // unregistered type falls back to its short C++ name.
    const ComponentType* type = GetEngine().Types().FindComponent(std::type_index(typeid(*this)));
    return type != nullptr ? type->name : ShortTypeName(typeid(*this));
}

void ReportCallbackError(const Object& owner, std::string_view where, const std::exception& e) {
    owner.GetEngine().ReportError(std::string(where) + " on " + owner.name, e);
}

}  // namespace host
