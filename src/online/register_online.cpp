/*
 * Makes ManagerOnline known to the type registry under its own class name.
 */
#include "online/register_online.hpp"

#include "host/scene/type_registry.hpp"
#include "online/manager_online.hpp"

namespace cauldron {

void RegisterOnlineTypes(host::TypeRegistry& types) {
    types.Add<ManagerOnline>("ManagerOnline");
}

}  // namespace cauldron
