#include "spawning/register_spawning.hpp"

#include "host/type_registry.hpp"
#include "spawning/container_balance.hpp"
#include "spawning/element_spawner.hpp"

namespace cauldron {

void RegisterSpawningTypes(host::TypeRegistry& types) {
    types.Add<ContainerBalance>("ContainerBalance");
    types.Add<ElementSpawner>("ElementSpawner");
}

}  // namespace cauldron
