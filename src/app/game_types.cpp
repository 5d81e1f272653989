#include "app/game_types.hpp"

#include "elements/register_elements.hpp"
#include "frontend/register_frontend.hpp"
#include "host/register_host.hpp"
#include "host/type_registry.hpp"
#include "input/register_input.hpp"
#include "outcome/register_outcome.hpp"
#include "paths/register_paths.hpp"
#include "spawning/register_spawning.hpp"
#include "tournament/register_tournament.hpp"

namespace app {

const host::TypeRegistry& GameTypes() {
    static const host::TypeRegistry types = [] {
        host::TypeRegistry t;
        host::RegisterHostTypes(t);
        // Records first: components of the other folders hold them as fields.
        cauldron::RegisterSpawningTypes(t);
        cauldron::RegisterOutcomeTypes(t);
        cauldron::RegisterTournamentTypes(t);
        cauldron::RegisterElementsTypes(t);
        cauldron::RegisterInputTypes(t);
        cauldron::RegisterFrontendTypes(t);
        cauldron::RegisterPathsTypes(t);
        return t;
    }();
    return types;
}

}  // namespace app
