#pragma once
// The executable's command line.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/lab_settings.hpp"
#include "app/lab_workers.hpp"
#include "shared/opponent_level.hpp"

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
    bool noSave = false;                    ///< --no-save: keep nothing between runs
    bool frameTimes = false;                ///< --frame-times: per-phase frame times at exit
    long stateHash = 0;                     ///< --state-hash [N]: state hash every N frames
    std::optional<long> stateText;          ///< --state-text N: the whole state after frame N
    bool online = false;  ///< --online: fingers 0-9 play the left half, 10-19 the right
    /// --nudge-at F: in an online match, moves one element a hair after frame F, so that a
    /// test sees the phones' states part and the desync reported.
    std::optional<long> nudgeAt;
    // The balance lab (with --headless):
    bool lab = false;                        ///< --lab: play computer-against-computer matches
    int matches = 100;                       ///< --matches N: matches per balance setting
    std::vector<BalanceSetting> balances;    ///< --balance F=V,...: one setting each time given
    std::optional<std::string> balanceFile;  ///< --balance-file F: settings from a JSON file
    cauldron::OpponentLevel levelA = cauldron::OpponentLevel::normal;  ///< --levels A,B: player A
    cauldron::OpponentLevel levelB = cauldron::OpponentLevel::normal;  ///< --levels A,B: player B
    /// --human P: a scripted person of this profile is player A (`--levels` then names B's).
    cauldron::HumanProfile human = cauldron::HumanProfile::none;
    bool swap = false;           ///< --swap: A plays side 2
    bool paired = false;         ///< --paired: each seed played with A on either side
    std::vector<FieldSet> sets;  ///< --set Object/Component.field=V: for every setting
    float timeLimit = 600.0f;    ///< --time-limit S: game seconds per match at most
    bool json = false;           ///< --json: the lab's figures as JSON
    int jobs = CoreCount();  ///< --jobs N: worker processes of the lab (default each core usable)
    int series = 1;          ///< --series N: matches each seed plays in a row, skill carried
    std::optional<std::string> recordDir;  ///< --record DIR: each lab match's touches as a script
};

/// Parses the arguments after the program name; `sceneCount` is the size of the build list.
/// Throws `CommandLineError`.
CommandLine ParseCommandLine(const std::vector<std::string>& args, int sceneCount);
/// The usage text printed by --help.
std::string Usage();

}  // namespace app
