/*
 * Starts a match by passing the engine to ManagerBalance::StartMatch; Describe registers the
 * method under its name for callers.
 */
#include "frontend/startup.hpp"

#include "frontend/manager_balance.hpp"
#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void Startup::StartTheGame() {
    ManagerBalance::StartMatch(GetEngine());
}

void Startup::Describe(host::TypeDescription<Startup>& d) {
    d.Method("StartTheGame", &Startup::StartTheGame);
}

}  // namespace cauldron
