#include "frontend/startup.hpp"

#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void Startup::StartTheGame() {
    GetEngine().LoadScene(1);
}

void Startup::Describe(host::TypeDescription<Startup>& d) {
    d.Method("StartTheGame", &Startup::StartTheGame);
}

}  // namespace cauldron
