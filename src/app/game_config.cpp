/*
 * Returns a fresh set-up per call, whose type registry and asset catalogue are pointers to objects
 * shared by every caller.
 */
#include "app/game_config.hpp"

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"

namespace app {

host::EngineConfig GameConfig(std::uint64_t seed) {
    host::EngineConfig config;
    config.types = &GameTypes();
    config.assets = GameAssets();
    config.buildList = BuildList();
    config.seed = seed;
    return config;
}

}  // namespace app
