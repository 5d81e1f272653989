#pragma once
// The scene-wide singleton rule every manager uses at creation: take `Instance` when it is
// empty or its object was destroyed; otherwise destroy my own object (at the end of the frame).
// And the one way to reach a manager that code cannot do without.

#include <string>
#include <string_view>
#include <typeinfo>

#include "host/core/engine.hpp"
#include "host/core/ref.hpp"
#include "host/core/type_name.hpp"

namespace host {

/// Applies the rule for `self`; returns true when `self` became the instance.
template <class T>
bool ClaimSingleton(Ref<T>& instance, T& self) {
    T* current = instance.Get();
    if (current == nullptr || current == &self) {
        instance = Ref<T>(self);
        return true;
    }
    self.GetEngine().Destroy(self.GetObject());
    return false;
}

/// The live instance of a manager or record the caller cannot do without; when the scene has
/// none, throws `NullReferenceError` "no live T: <fix>", where `fix` says what the scene needs.
template <class T>
T& RequiredInstance(const Ref<T>& instance, std::string_view fix) {
    if (T* live = instance.Get()) {
        return *live;
    }
    throw NullReferenceError("no live " + ShortTypeName(typeid(T)) + ": " + std::string(fix));
}

}  // namespace host
