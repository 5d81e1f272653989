#include "app/headless_main.hpp"

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "backends/replay/headless_runner.hpp"

namespace app {

int RunHeadlessGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    host::EngineConfig config;
    config.types = &GameTypes();
    config.assets = GameAssets();
    config.buildList = BuildList();
    config.seed = cl.seed;
    backends::replay::RunOptions options;
    options.startScene = cl.scene.value_or(kFollowerScene);
    options.sceneFile = cl.sceneFile;
    options.frames = cl.frames;
    options.untilScene = cl.untilScene;
    options.trace = cl.trace;
    options.frameTimes = cl.frameTimes;
    if (cl.input.has_value()) {
        try {
            options.input = backends::replay::LoadInputScript(*cl.input);
        } catch (const backends::replay::InputScriptError& e) {
            err << "error: " << e.what() << '\n';
            return backends::replay::kRunBadInput;
        }
    }
    return backends::replay::RunHeadless(config, std::move(options), out, err);
}

}  // namespace app
