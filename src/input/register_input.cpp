#include "input/register_input.hpp"

#include "host/type_registry.hpp"

namespace cauldron {

void RegisterInputTypes(host::TypeRegistry& types) {
    (void)types;
}

}  // namespace cauldron
