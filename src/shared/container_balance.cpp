#include "shared/container_balance.hpp"

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ContainerBalance> ContainerBalance::Instance;

void ContainerBalance::Awake() {
    if (host::ClaimSingleton(Instance, *this)) {
        GetEngine().DontDestroyOnLoad(GetObject());
    }
}

void ContainerBalance::Describe(host::TypeDescription<ContainerBalance>& d) {
    d.Field("MaxElements", &ContainerBalance::MaxElements).Required().Range(5, 60);
    d.Field("Health", &ContainerBalance::Health).Required().Range(1, 1000000);
    d.Field("SpawnStartFire", &ContainerBalance::SpawnStartFire).Required().Range(0, 10);
    d.Field("SpawnStartWater", &ContainerBalance::SpawnStartWater).Required().Range(0, 10);
    d.Field("SpawnStartEarth", &ContainerBalance::SpawnStartEarth).Required().Range(0, 10);
    d.Field("SpawnRatioFire", &ContainerBalance::SpawnRatioFire).Required().Range(0, 5);
    d.Field("SpawnRatioWater", &ContainerBalance::SpawnRatioWater).Required().Range(0, 5);
    d.Field("SpawnRatioEarth", &ContainerBalance::SpawnRatioEarth).Required().Range(0, 5);
}

}  // namespace cauldron
