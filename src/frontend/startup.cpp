#include "frontend/startup.hpp"

#include "host/engine.hpp"
#include "host/type_registry.hpp"

namespace cauldron {

void Startup::StartTheGame() {
    GetEngine().LoadScene(1);
}

void Startup::Describe(host::TypeDescription<Startup>& d) {
    d.Method("StartTheGame", &Startup::StartTheGame);
}

}  // namespace cauldron
