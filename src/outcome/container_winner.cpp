#include "outcome/container_winner.hpp"

#include "host/singleton.hpp"
#include "host/type_registry.hpp"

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
