#include "shared/container_winner.hpp"

#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ContainerWinner> ContainerWinner::Instance;

void ContainerWinner::Awake() {
    // A duplicate resets only its own field; the registered record keeps the last result.
    host::ClaimSingleton(Instance, *this);
    winner = Winner::None;
}

void ContainerWinner::Describe(host::TypeDescription<ContainerWinner>& d) {
    d.Field("winner", &ContainerWinner::winner);
    d.Field("tournament", &ContainerWinner::tournament);
}

}  // namespace cauldron
