#pragma once
// The scene-wide singleton rule every manager uses at creation: take `Instance` when it is
// empty or its object was destroyed; otherwise destroy my own object (at the end of the frame).
// And the one way to reach a manager that code cannot do without, with an error that says what
// the scene lacks.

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

/// The one way to reach a manager or record that the caller cannot do without: the live
/// `T::Instance`. When the scene has none, throws `NullReferenceError` "no live T: <why>; <T::
/// kNeeded>", where `why` says what the caller wanted it for (a text, or a function that writes
/// it, called only then, for callers on every contact; may be left out) and `T::kNeeded`, which
/// every such type declares, where the scene needs one. A caller that goes on without it reads
/// `T::Instance.Get()` (null when there is none) instead.
template <class T, class Why = std::string_view>
T& Required(Why&& why = {}) {
    if (T* live = T::Instance.Get()) {
        return *live;
    }
    std::string text;
    if constexpr (std::is_invocable_v<Why&>) {
        text = why();
    } else {
        text = std::string(std::string_view(why));
    }
    const std::string_view needed = T::kNeeded;
    throw NullReferenceError("no live " + ShortTypeName(typeid(T)) + ": " +
                             (text.empty() ? "" : text + "; ") + std::string(needed));
}

}  // namespace host
