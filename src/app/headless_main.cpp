/*
 * Joins the parsed command line to the replay runner, whose return value becomes the exit code.
 */
#include "app/headless_main.hpp"

#include <utility>

#include "app/game_config.hpp"
#include "app/run_options.hpp"
#include "backends/replay/headless_runner.hpp"

namespace app {

int RunHeadlessGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    const host::EngineConfig config = GameConfig(cl.seed);
    std::optional<backends::replay::RunOptions> options = RunOptionsFrom(cl, err);
    // Without options the runner never starts, and the caller gets the bad-input code instead.
    if (!options.has_value()) {
        return backends::replay::kRunBadInput;
    }
    return backends::replay::RunHeadless(config, std::move(*options), out, err);
}

}  // namespace app
