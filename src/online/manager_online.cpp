#include "online/manager_online.hpp"

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_winner.hpp"

namespace cauldron {

host::Ref<ManagerOnline> ManagerOnline::Instance;

void ManagerOnline::Awake() {
    if (!host::ClaimSingleton(Instance, *this)) {
        return;
    }
    // Back in the menu, the players are the menu's again until the page starts an online match.
    if (ContainerWinner* record = ContainerWinner::Instance.Get()) {
        record->namedPlayers = false;
    }
    if (!kOffered) {
        GetObject().SetActive(false);
    }
}

void ManagerOnline::PlayOnline() {
    requested_ = true;
}

bool ManagerOnline::TakeRequest() {
    const bool asked = requested_;
    requested_ = false;
    return asked;
}

void ManagerOnline::Describe(host::TypeDescription<ManagerOnline>& d) {
    d.Method("PlayOnline", &ManagerOnline::PlayOnline);
}

}  // namespace cauldron
