/*
 * Keeps its object alive across scene loads, without claiming a singleton or describing any
 * fields.
 */
#include "shared/dont_destroy.hpp"

#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void DontDestroy::Awake() {
    GetEngine().DontDestroyOnLoad(GetObject());
}

void DontDestroy::Describe(host::TypeDescription<DontDestroy>& d) {
    (void)d;
}

}  // namespace cauldron
