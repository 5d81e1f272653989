#include "frontend/quick_start.hpp"

#include "frontend/manager_balance.hpp"
#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void QuickStart::StartGame() {
    // A start from the menu plays with what its balance screen shows, like the intro start.
    if (ManagerBalance* balance = ManagerBalance::Instance.Get()) {
        balance->CopyToRecord();
    }
    GetEngine().LoadScene(1);
}

void QuickStart::Describe(host::TypeDescription<QuickStart>& d) {
    d.Method("StartGame", &QuickStart::StartGame);
}

}  // namespace cauldron
