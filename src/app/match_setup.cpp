#include "app/match_setup.hpp"

#include "app/lockstep.hpp"
#include "input/multiple_touch.hpp"
#include "shared/container_balance.hpp"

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
    };
}

}  // namespace app
