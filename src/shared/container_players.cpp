/*
 * Keeps a match number, the players A and B and a list of player slots in one object that outlives
 * scene changes. The slot fields are reached through tables of member pointers, so one index picks
 * the name, position and flag of the same slot.
 */
#include "shared/container_players.hpp"

#include <string>

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ContainerPlayers> ContainerPlayers::Instance;

void ContainerPlayers::Awake() {
    // Only the instance that wins the claim is kept across scene loads.
    if (host::ClaimSingleton(Instance, *this)) {
        GetEngine().DontDestroyOnLoad(GetObject());
    }
}

void ContainerPlayers::Describe(host::TypeDescription<ContainerPlayers>& d) {
    d.Field("matchNo", &ContainerPlayers::matchNo).Range(0, 14);
    d.Field("playerAName", &ContainerPlayers::playerAName);
    d.Field("playerAListPos", &ContainerPlayers::playerAListPos).Range(0, 7);
    d.Field("playerATextPos", &ContainerPlayers::playerATextPos).Range(0, 14);
    d.Field("playerBName", &ContainerPlayers::playerBName);
    d.Field("playerBListPos", &ContainerPlayers::playerBListPos).Range(0, 7);
    d.Field("playerBTextPos", &ContainerPlayers::playerBTextPos).Range(0, 14);
    d.Field("playerAmount", &ContainerPlayers::playerAmount).Range(0, 8);
    // player1Name … player8Name, then the positions, then the flags.
    for (std::size_t k = 0; k < kSlots; ++k) {
        // Slots count from 0 in the tables but from 1 in scene data: k = 0 gives "player1Name".
        d.Field("player" + std::to_string(k + 1) + "Name", kSlotName[k]);
    }
    for (std::size_t k = 0; k < kSlots; ++k) {
        d.Field("player" + std::to_string(k + 1) + "Position", kSlotPosition[k]).Range(0, 14);
    }
    for (std::size_t k = 0; k < kSlots; ++k) {
        d.Field("player" + std::to_string(k + 1) + "InTheGame", kSlotInTheGame[k]);
    }
}

}  // namespace cauldron
