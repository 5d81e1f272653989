/*
 * Adds the shared enums, the recipe record and the shared components to a type registry, each
 * under a text name. A new shared type needs its own line here to be registered.
 */
#include "shared/register_shared.hpp"

#include "host/scene/type_registry.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "shared/dont_destroy.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "shared/goal.hpp"
#include "shared/manager_audio.hpp"
#include "shared/opponent_level.hpp"
#include "shared/recipe.hpp"

namespace cauldron {

void RegisterSharedTypes(host::TypeRegistry& types) {
    using Winner = ContainerWinner::Winner;
    // Static storage keeps this table alive after the function returns. The other enums use tables
    // defined outside this function.
    static constexpr host::EnumName<Winner> kWinnerNames[] = {
        {"PlayerA", Winner::PlayerA}, {"PlayerB", Winner::PlayerB}, {"None", Winner::None}};
    types.AddEnum<Winner>("Winner", kWinnerNames);
    types.AddEnum<OpponentLevel>("OpponentLevel", kLevelNames);
    types.AddEnum<HumanProfile>("HumanProfile", kProfileNames);
    types.AddEnum<Side>("Side", kSideNames);
    types.AddEnum<Recipe::Elements>("Elements", kElementNames);
    // Recipe has no Describe method of its own, so its fields are described in place. The output
    // is required even though the struct defaults it to fire.
    types.AddRecord<Recipe>("Recipe", [](host::TypeDescription<Recipe>& d) {
        d.Field("input", &Recipe::input).Required();
        d.Field("output", &Recipe::output).Required();
    });
    // Components are registered under their class names.
    types.Add<ContainerBalance>("ContainerBalance");
    types.Add<ContainerWinner>("ContainerWinner");
    types.Add<ContainerPlayers>("ContainerPlayers");
    types.Add<ContainerOpponent>("ContainerOpponent");
    types.Add<DontDestroy>("DontDestroy");
    types.Add<ManagerAudio>("ManagerAudio");
    types.Add<ElementController>("ElementController");
    types.Add<ElementRegistry>("ElementRegistry");
    types.Add<Goal>("Goal");
}

}  // namespace cauldron
