#pragma once
// The scene-wide singleton rule every manager uses at creation: take `Instance` when it is
// empty or its object was destroyed; otherwise destroy my own object (at the end of the frame).
// And the one way to reach a manager that code cannot do without.

#include <string>
#include <string_view>
#include <type_traits>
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
/// none, throws `NullReferenceError` "no live T: <fix>", where `fix` says what the scene needs:
/// a text, or a function that writes it (called only then, for callers on every contact).
template <class T, class Fix>
T& RequiredInstance(const Ref<T>& instance, Fix&& fix) {
    if (T* live = instance.Get()) {
        return *live;
    }
    std::string text;
    if constexpr (std::is_invocable_v<Fix&>) {
        text = fix();
    } else {
        text = std::string(std::string_view(fix));
    }
    throw NullReferenceError("no live " + ShortTypeName(typeid(T)) + ": " + text);
}

}  // namespace host
