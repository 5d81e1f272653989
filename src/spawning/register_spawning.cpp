#include "spawning/register_spawning.hpp"

#include "host/type_registry.hpp"

namespace cauldron {

void RegisterSpawningTypes(host::TypeRegistry& types) {
    (void)types;
}

}  // namespace cauldron
