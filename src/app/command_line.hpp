#pragma once
// The executable's command line.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// A bad command line; the message names the argument and says what it takes.
class CommandLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct CommandLine {
    bool help = false;                      ///< --help: print the usage and stop
    bool headless = false;                  ///< --headless: no window, fixed frames
    std::uint64_t seed = 0;                 ///< --seed N: seed of the random source
    std::optional<int> scene;               ///< --scene I: build index to start in
    std::optional<std::string> sceneFile;   ///< --scene-file F: a scene file to start in
    std::optional<std::string> input;       ///< --input F: input script (JSON Lines)
    std::optional<long> frames;             ///< --frames N: stop after N frames
    std::optional<int> untilScene;          ///< --until-scene I: stop once scene I loads
    bool trace = false;                     ///< --trace: write the trace to standard output
    std::optional<std::string> screenshot;  ///< --screenshot FILE: PNG of the last frame
    bool fullscreen = false;                ///< --fullscreen: start in full screen
    bool frameTimes = false;                ///< --frame-times: per-phase frame times at exit
};

/// Parses the arguments after the program name; `sceneCount` is the size of the build list.
/// Throws `CommandLineError`.
CommandLine ParseCommandLine(const std::vector<std::string>& args, int sceneCount);
/// The usage text printed by --help.
std::string Usage();

}  // namespace app
