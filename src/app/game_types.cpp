/*
 * Collects the engine's and the game's types in one registry by calling each folder's own register
 * function. The shared registry is filled through the same function a caller can use on a registry
 * of its own, so both start from the same types.
 */
#include "app/game_types.hpp"

#include "elements/register_elements.hpp"
#include "frontend/register_frontend.hpp"
#include "host/register_host.hpp"
#include "host/scene/type_registry.hpp"
#include "hud/register_hud.hpp"
#include "input/register_input.hpp"
#include "online/register_online.hpp"
#include "opponent/register_opponent.hpp"
#include "outcome/register_outcome.hpp"
#include "paths/register_paths.hpp"
#include "shared/register_shared.hpp"
#include "spawning/register_spawning.hpp"
#include "tournament/register_tournament.hpp"

namespace app {

void RegisterGameTypes(host::TypeRegistry& types) {
    host::RegisterHostTypes(types);
    // Records first: components of the other folders hold them as fields.
    cauldron::RegisterSharedTypes(types);
    cauldron::RegisterSpawningTypes(types);
    cauldron::RegisterOutcomeTypes(types);
    cauldron::RegisterTournamentTypes(types);
    cauldron::RegisterElementsTypes(types);
    cauldron::RegisterInputTypes(types);
    cauldron::RegisterHudTypes(types);
    cauldron::RegisterFrontendTypes(types);
    cauldron::RegisterPathsTypes(types);
    cauldron::RegisterOpponentTypes(types);
    cauldron::RegisterOnlineTypes(types);
}

const host::TypeRegistry& GameTypes() {
    // The lambda fills a local registry before the const static takes it; C++ runs it once, even
    // when several threads make the first call together.
    static const host::TypeRegistry types = [] {
        host::TypeRegistry t;
        RegisterGameTypes(t);
        return t;
    }();
    return types;
}

}  // namespace app
