/*
 * Describes a goal to scene data, with its side mandatory.
 */
#include "shared/goal.hpp"

#include "host/scene/type_registry.hpp"

namespace cauldron {

void Goal::Describe(host::TypeDescription<Goal>& d) {
    d.Field("side", &Goal::side).Required();
}

}  // namespace cauldron
