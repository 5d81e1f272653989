#include "app/headless_main.hpp"

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "host/headless/headless_runner.hpp"

namespace app {

int RunHeadlessGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    host::EngineConfig config;
    config.types = &GameTypes();
    config.assets = GameAssets();
    config.buildList = BuildList();
    config.seed = cl.seed;
    host::headless::RunOptions options;
    options.startScene = cl.scene.value_or(kFollowerScene);
    options.sceneFile = cl.sceneFile;
    options.frames = cl.frames;
    options.untilScene = cl.untilScene;
    options.trace = cl.trace;
    if (cl.input.has_value()) {
        try {
            options.input = host::headless::LoadInputScript(*cl.input);
        } catch (const host::headless::InputScriptError& e) {
            err << "error: " << e.what() << '\n';
            return host::headless::kRunBadInput;
        }
    }
    return host::headless::RunHeadless(config, options, out, err);
}

}  // namespace app
