#include "paths/register_paths.hpp"

#include "host/type_registry.hpp"

namespace cauldron {

void RegisterPathsTypes(host::TypeRegistry& types) {
    (void)types;
}

}  // namespace cauldron
