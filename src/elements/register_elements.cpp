#include "elements/register_elements.hpp"

#include "host/type_registry.hpp"

namespace cauldron {

void RegisterElementsTypes(host::TypeRegistry& types) {
    (void)types;
}

}  // namespace cauldron
