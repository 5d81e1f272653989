/*
 * Makes ElementSpawner known to the host's type registry under the name "ElementSpawner".
 */
#include "spawning/register_spawning.hpp"

#include "host/scene/type_registry.hpp"
#include "spawning/element_spawner.hpp"

namespace cauldron {

void RegisterSpawningTypes(host::TypeRegistry& types) {
    types.Add<ElementSpawner>("ElementSpawner");
}

}  // namespace cauldron
