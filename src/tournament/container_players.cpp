/*
 * Holds the tournament's pairing and roster in one record that outlives the scene it was created
 * in, and describes its fields to the host by name.
 */
#include "tournament/container_players.hpp"

#include <string>

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ContainerPlayers> ContainerPlayers::Instance;

void ContainerPlayers::Awake() {
    // Only the instance that wins the claim is kept across scene loads; the pairing written in the
    // menu must still be there after the match.
    if (host::ClaimSingleton(Instance, *this)) {
        GetEngine().DontDestroyOnLoad(GetObject());
    }
}

void ContainerPlayers::Describe(host::TypeDescription<ContainerPlayers>& d) {
    d.Field("matchNo", &ContainerPlayers::matchNo);
    d.Field("playerAName", &ContainerPlayers::playerAName);
    d.Field("playerAListPos", &ContainerPlayers::playerAListPos);
    d.Field("playerATextPos", &ContainerPlayers::playerATextPos);
    d.Field("playerBName", &ContainerPlayers::playerBName);
    d.Field("playerBListPos", &ContainerPlayers::playerBListPos);
    d.Field("playerBTextPos", &ContainerPlayers::playerBTextPos);
    d.Field("playerAmount", &ContainerPlayers::playerAmount);
    // player1Name … player8Name, then the positions, then the flags.
    for (std::size_t k = 0; k < kSlots; ++k) {
        // Slots count from 0 and field names from 1, so k = 0 becomes player1Name, reached through
        // the member pointer kSlotName[0].
        d.Field("player" + std::to_string(k + 1) + "Name", kSlotName[k]);
    }
    for (std::size_t k = 0; k < kSlots; ++k) {
        d.Field("player" + std::to_string(k + 1) + "Position", kSlotPosition[k]);
    }
    for (std::size_t k = 0; k < kSlots; ++k) {
        d.Field("player" + std::to_string(k + 1) + "InTheGame", kSlotInTheGame[k]);
    }
}

}  // namespace cauldron
