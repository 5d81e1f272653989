#include "frontend/register_frontend.hpp"

#include "frontend/manager_audio.hpp"
#include "host/type_registry.hpp"

namespace cauldron {

void RegisterFrontendTypes(host::TypeRegistry& types) {
    types.Add<ManagerAudio>("ManagerAudio");
}

}  // namespace cauldron
