#include "frontend/startup.hpp"

#include "frontend/manager_balance.hpp"
#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void Startup::StartTheGame() {
    // A start from the menu plays with what its balance screen shows, like the intro start.
    if (ManagerBalance* balance = ManagerBalance::Instance.Get()) {
        balance->CopyToRecord();
    }
    GetEngine().LoadScene(1);
}

void Startup::Describe(host::TypeDescription<Startup>& d) {
    d.Method("StartTheGame", &Startup::StartTheGame);
}

}  // namespace cauldron
