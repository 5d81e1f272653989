#include "frontend/register_frontend.hpp"

#include "host/type_registry.hpp"

namespace cauldron {

void RegisterFrontendTypes(host::TypeRegistry& types) {
    (void)types;
}

}  // namespace cauldron
