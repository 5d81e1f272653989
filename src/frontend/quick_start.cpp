#include "frontend/quick_start.hpp"

#include "host/core/engine.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void QuickStart::StartGame() {
    GetEngine().LoadScene(1);
}

void QuickStart::Describe(host::TypeDescription<QuickStart>& d) {
    d.Method("StartGame", &QuickStart::StartGame);
}

}  // namespace cauldron
