/*
 * Keeps one barrier object per goal and switches each through its active flag; Start lowers both,
 * and later calls raise or lower one at a time.
 */
#include "outcome/manager_colliders.hpp"

#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ManagerColliders> ManagerColliders::Instance;

void ManagerColliders::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void ManagerColliders::Start() {
    // Every match starts with both goals open, whatever the scene shows.
    barrierLeft->SetActive(false);
    barrierRight->SetActive(false);
}

// Touches only the chosen side, so both barriers can be up at once.
void ManagerColliders::ActivateBarrier(bool player) {
    (player ? barrierLeft : barrierRight)->SetActive(true);
}

void ManagerColliders::DeactivateBarrier(bool player) {
    (player ? barrierLeft : barrierRight)->SetActive(false);
}

void ManagerColliders::Describe(host::TypeDescription<ManagerColliders>& d) {
    // Required because Start and both switching methods use the references without a null check.
    d.Field("barrierLeft", &ManagerColliders::barrierLeft).Required();
    d.Field("barrierRight", &ManagerColliders::barrierRight).Required();
    d.Method("ActivateBarrier", &ManagerColliders::ActivateBarrier);
    d.Method("DeactivateBarrier", &ManagerColliders::DeactivateBarrier);
}

}  // namespace cauldron
