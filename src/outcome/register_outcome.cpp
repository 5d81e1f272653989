#include "outcome/register_outcome.hpp"

#include "host/type_registry.hpp"

namespace cauldron {

void RegisterOutcomeTypes(host::TypeRegistry& types) {
    (void)types;
}

}  // namespace cauldron
