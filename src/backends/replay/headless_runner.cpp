#include "backends/replay/headless_runner.hpp"

#include <utility>

#include "backends/replay/game_run.hpp"

namespace backends::replay {

int RunHeadless(const host::EngineConfig& config, RunOptions options, std::ostream& out,
                std::ostream& err) {
    options.frames =
        options.frames.value_or(options.untilScene.has_value() ? kUntilSceneLimit : kDefaultFrames);
    GameRun run(config, std::move(options), out, err);
    if (run.Start()) {
        // The start scene itself may be the one waited for, so Start can already end the run.
        while (run.Step()) {
        }
    }
    return run.Finish();
}

}  // namespace backends::replay
