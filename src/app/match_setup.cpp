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
        cauldron::ContainerBalance* balance = cauldron::ContainerBalance::Instance.Get();
        if (setup.balance.has_value() && balance != nullptr) {
            ApplyBalance(*setup.balance, *balance);
        }
        cauldron::MultipleTouch* touch = cauldron::MultipleTouch::Instance.Get();
        if (setup.online && touch != nullptr) {
            touch->sideFingers = Lockstep::kFingersPerSide;
        }
        // Both sides are people on their phones, whatever the menu chose last.
        cauldron::ContainerOpponent* opponent = cauldron::ContainerOpponent::Instance.Get();
        if (setup.online && opponent != nullptr) {
            opponent->ComputerP1 = false;
            opponent->ComputerP2 = false;
        }
    };
}

}  // namespace app
