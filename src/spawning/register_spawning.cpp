#include "spawning/register_spawning.hpp"

#include "host/scene/type_registry.hpp"
#include "spawning/container_balance.hpp"
#include "spawning/element_spawner.hpp"
#include "spawning/game_settings.hpp"
#include "spawning/manager_balance.hpp"

namespace cauldron {

void RegisterSpawningTypes(host::TypeRegistry& types) {
    types.Add<ContainerBalance>("ContainerBalance");
    types.Add<ElementSpawner>("ElementSpawner");
    types.Add<ManagerBalance>("ManagerBalance");
    types.Add<GameSettings>("GameSettings");
}

}  // namespace cauldron
