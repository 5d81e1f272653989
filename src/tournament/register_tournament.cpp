#include "tournament/register_tournament.hpp"

#include "host/type_registry.hpp"
#include "tournament/container_players.hpp"

namespace cauldron {

void RegisterTournamentTypes(host::TypeRegistry& types) {
    types.Add<ContainerPlayers>("ContainerPlayers");
}

}  // namespace cauldron
