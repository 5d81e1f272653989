#include "app/match_setup.hpp"

#include "app/lockstep.hpp"
#include "input/multiple_touch.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"

namespace app {

std::function<void(host::Engine&)> PrepareFor(const MatchSetup& setup) {
    if (!setup.balance.has_value() && !setup.online) {
        return {};
    }
    return [setup](host::Engine&) {
        if (setup.balance.has_value() && cauldron::ContainerBalance::Instance.Get() != nullptr) {
            ApplyBalance(*setup.balance, *cauldron::ContainerBalance::Instance);
        }
        if (setup.online && cauldron::MultipleTouch::Instance.Get() != nullptr) {
            cauldron::MultipleTouch::Instance->sideFingers = Lockstep::kFingersPerSide;
        }
        // Both sides are people on their phones, whatever the menu chose last.
        if (setup.online && cauldron::ContainerOpponent::Instance.Get() != nullptr) {
            cauldron::ContainerOpponent::Instance->ComputerP1 = false;
            cauldron::ContainerOpponent::Instance->ComputerP2 = false;
        }
    };
}

}  // namespace app
