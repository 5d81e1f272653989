#pragma once
// The scene-wide singleton rule every manager uses at creation: take `Instance` when it is
// empty or its object was destroyed; otherwise destroy my own object (at the end of the frame).

#include "host/core/engine.hpp"
#include "host/core/ref.hpp"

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

}  // namespace host
