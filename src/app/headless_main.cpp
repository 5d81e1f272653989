#include "app/headless_main.hpp"

#include <utility>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "app/run_options.hpp"
#include "backends/replay/headless_runner.hpp"

namespace app {

int RunHeadlessGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    host::EngineConfig config;
    config.types = &GameTypes();
    config.assets = GameAssets();
    config.buildList = BuildList();
    config.seed = cl.seed;
    std::optional<backends::replay::RunOptions> options = RunOptionsFrom(cl, err);
    if (!options.has_value()) {
        return backends::replay::kRunBadInput;
    }
    return backends::replay::RunHeadless(config, std::move(*options), out, err);
}

}  // namespace app
