/*
 * Adds both tournament manager types to the scene type registry, each under a string that equals
 * its class name.
 */
#include "tournament/register_tournament.hpp"

#include "host/scene/type_registry.hpp"
#include "tournament/manager_tournament.hpp"
#include "tournament/manager_tournament_progress.hpp"

namespace cauldron {

void RegisterTournamentTypes(host::TypeRegistry& types) {
    types.Add<ManagerTournament>("ManagerTournament");
    types.Add<ManagerTournamentProgress>("ManagerTournamentProgress");
}

}  // namespace cauldron
