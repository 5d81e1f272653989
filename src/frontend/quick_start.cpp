/*
 * Starts a match from a button: the registered method hands its engine to
 * ManagerBalance::StartMatch, which does the rest.
 */
#include "frontend/quick_start.hpp"

#include "frontend/manager_balance.hpp"
#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void QuickStart::StartGame() {
    ManagerBalance::StartMatch(GetEngine());
}

void QuickStart::Describe(host::TypeDescription<QuickStart>& d) {
    d.Method("StartGame", &QuickStart::StartGame);
}

}  // namespace cauldron
