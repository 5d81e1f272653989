#include "tournament/register_tournament.hpp"

#include "host/type_registry.hpp"

namespace cauldron {

void RegisterTournamentTypes(host::TypeRegistry& types) {
    (void)types;
}

}  // namespace cauldron
