#include "spawning/register_spawning.hpp"

#include "frontend/game_settings.hpp"
#include "frontend/manager_balance.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_balance.hpp"
#include "spawning/element_spawner.hpp"

namespace cauldron {

void RegisterSpawningTypes(host::TypeRegistry& types) {
    types.Add<ContainerBalance>("ContainerBalance");
    types.Add<ElementSpawner>("ElementSpawner");
    types.Add<ManagerBalance>("ManagerBalance");
    types.Add<GameSettings>("GameSettings");
}

}  // namespace cauldron
