/*
 * Holds the match's balance numbers in a single component that survives scene changes, and
 * describes its fields for scene data.
 */
#include "spawning/container_balance.hpp"

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ContainerBalance> ContainerBalance::Instance;

void ContainerBalance::Awake() {
    // Only the instance that wins the claim is kept across loads; one that loses it is not marked.
    if (host::ClaimSingleton(Instance, *this)) {
        GetEngine().DontDestroyOnLoad(GetObject());
    }
}

void ContainerBalance::Describe(host::TypeDescription<ContainerBalance>& d) {
    // ElementSpawner reads the element limit, start counts and ratios from this record.
    d.Field("MaxElements", &ContainerBalance::MaxElements).Required();
    d.Field("Health", &ContainerBalance::Health).Required();
    d.Field("SpawnStartFire", &ContainerBalance::SpawnStartFire).Required();
    d.Field("SpawnStartWater", &ContainerBalance::SpawnStartWater).Required();
    d.Field("SpawnStartEarth", &ContainerBalance::SpawnStartEarth).Required();
    d.Field("SpawnRatioFire", &ContainerBalance::SpawnRatioFire).Required();
    d.Field("SpawnRatioWater", &ContainerBalance::SpawnRatioWater).Required();
    d.Field("SpawnRatioEarth", &ContainerBalance::SpawnRatioEarth).Required();
}

}  // namespace cauldron
