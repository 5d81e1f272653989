#pragma once
// The one entry through which objects hand new components to their engine.

#include <memory>

namespace host {

class Object;
class Component;

/// Adds `component` to `object`, registers it with the engine and, when `awakeNow`, runs its
/// `Awake` at once.
void AttachComponent(Object& object, std::unique_ptr<Component> component, bool awakeNow);

}  // namespace host
