/*
 * Turns a parsed command line into the options a game run is made from. Most settings are copied
 * across; the match set-up goes in as the `prepare` hook, and the input script is loaded last,
 * since reading it can fail.
 */
#include "app/run_options.hpp"

#include <utility>

#include "app/build_list.hpp"
#include "app/match_setup.hpp"
#include "backends/replay/input_script.hpp"

namespace app {

std::optional<backends::replay::RunOptions> RunOptionsFrom(const CommandLine& cl,
                                                           std::ostream& err) {
    backends::replay::RunOptions options;
    options.startScene = cl.scene.value_or(kFollowerScene);
    options.sceneFile = cl.sceneFile;
    options.frames = cl.frames;
    options.untilScene = cl.untilScene;
    options.trace = cl.trace;
    options.frameTimes = cl.frameTimes;
    options.stateHashEvery = cl.stateHash;
    options.stateTextAt = cl.stateText;
    MatchSetup setup;
    if (!cl.balances.empty()) {
        // Only the first balance given counts; with none, the set-up keeps its default.
        setup.balance = cl.balances.front();
    }
    setup.online = cl.online;
    options.prepare = PrepareFor(setup);
    if (cl.input.has_value()) {
        try {
            options.input = backends::replay::LoadInputScript(*cl.input);
        } catch (const backends::replay::InputScriptError& e) {
            // A script that cannot be loaded yields no options at all.
            err << "error: " << e.what() << '\n';
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
