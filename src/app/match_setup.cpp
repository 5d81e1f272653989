#include "app/match_setup.hpp"

#include "app/lockstep.hpp"
#include "host/core/object.hpp"
#include "input/multiple_touch.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"

namespace app {

std::function<void(host::Engine&)> PrepareFor(const MatchSetup& setup) {
    if (!setup.balance.has_value() && !setup.online && setup.names[0].empty()) {
        return {};
    }
    return [setup](host::Engine& engine) {
        cauldron::ContainerBalance* balance = cauldron::ContainerBalance::Instance.Get();
        if (setup.balance.has_value() && balance != nullptr) {
            ApplyBalance(*setup.balance, *balance);
        }
        cauldron::MultipleTouch* touch = cauldron::MultipleTouch::Instance.Get();
        if (setup.online && touch != nullptr) {
            touch->sideFingers = Lockstep::kFingersPerSide;
        }
        cauldron::ContainerPlayers* players = cauldron::ContainerPlayers::Instance.Get();
        cauldron::ContainerWinner* winner = cauldron::ContainerWinner::Instance.Get();
        if (!setup.names[0].empty() && players != nullptr && winner != nullptr) {
            players->playerAName = setup.names[0];
            players->playerBName = setup.names[1];
            winner->namedPlayers = true;
        }
        // The arena's own buttons act through the interface, which the lockstep does not carry,
        // so on one phone they would part the two matches. Online, the page's own "?", "Pause"
        // and "Leave match" stand in (web/online.js): the recipes show in that phone's picture
        // only (`WindowRun::SetOnlineRecipes`), and a pause stops that phone's frames, so the
        // other phone's stand still too (`WindowRun::SetOnlineHeld`).
        for (const char* name : {"QuitButton", "HelpP1", "HelpP2", "PauseButton"}) {
            if (host::Object* button = setup.online ? engine.Find(name) : nullptr) {
                button->SetActive(false);
            }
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
