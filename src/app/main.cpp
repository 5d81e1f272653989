// The executable: parses the command line and runs the game headless or in a window.

#include <iostream>
#include <string>
#include <vector>

#include "app/build_list.hpp"
#include "app/command_line.hpp"
#include "app/headless_main.hpp"
#include "app/lab_main.hpp"
#include "backends/replay/headless_runner.hpp"
#include "backends/replay/stop_signal.hpp"
#if CC_HAVE_SDL
#include "app/window_main.hpp"
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

int Run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::CommandLine cl;
    try {
        cl = app::ParseCommandLine(args, static_cast<int>(app::BuildList().size()));
    } catch (const app::CommandLineError& e) {
        std::cerr << "cauldron-clash: " << e.what() << '\n';
        return 2;
    }
    if (cl.help) {
        std::cout << app::Usage() << std::flush;
        return std::cout ? 0 : backends::replay::kRunOutputLost;
    }
    backends::replay::CatchStopSignals();
    if (cl.lab) {
#ifdef __EMSCRIPTEN__
        // The lab plays thousands of matches flat out, a desktop tool: left out of the page,
        // whose every byte a phone downloads before the first picture.
        std::cerr << "cauldron-clash: the balance lab runs on the desktop only "
                     "(cauldron-clash --lab on a computer)\n";
        return 2;
#else
        return app::RunLabGame(cl, std::cout, std::cerr);
#endif
    }
    if (cl.headless) {
        return app::RunHeadlessGame(cl, std::cout, std::cerr);
    }
#if CC_HAVE_SDL
    return app::RunWindowGame(cl, std::cout, std::cerr);
#else
    std::cerr << "cauldron-clash: this build has no window (configured with CC_BUILD_SDL=OFF); "
                 "run with --headless\n";
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
#ifdef __EMSCRIPTEN__
    // A page keeps running after main returns (its frame loop plays the game), so a run that
    // fails here, on a bad command line, tells the page itself.
    if (code != 0) {
        emscripten_force_exit(code);
    }
#endif
    return code;
}
