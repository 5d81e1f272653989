/*
 * Turns the program's arguments into one CommandLine record and holds the help text that describes
 * them. Reading takes two passes: a loop goes through the arguments from left to right, checking
 * each value on its own and storing it, then a row of checks refuses combinations that cannot work
 * together. Those checks come after the loop so that the order of the flags does not matter to
 * them. The first problem found ends the reading with a CommandLineError, so a record that is
 * returned has passed every check here.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <limits>
#include <set>

#include "app/lab.hpp"
#include "host/scene/object_path.hpp"

namespace app {

namespace {

// Reads the whole of text as a number of type T from min to max, both included, or throws
// CommandLineError naming the flag, the expected form (what) and the quoted text. std::from_chars
// ignores the locale, skips no spaces and takes no leading plus, so " 5" and "+5" are refused.
// With min 1 and max 1024, "1024" passes and "1025" does not.
template <class T>
T ParseNumber(const std::string& flag, const std::string& text, T min, T max, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Each test catches a different bad text: ec a text with no number in it or one too large for
    // T, ptr a number with something after it ("12x" stops at the x), and the last two a number
    // outside the range. On failure value may still be 0, which can lie within the range, so ec
    // has to be tested as well.
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
        throw CommandLineError(flag + " takes " + what + ", got " + host::Quoted(text));
    }
    return value;
}

}  // namespace

// The ranges and defaults below are plain text, not taken from the parser's constants, so a
// changed bound or a new flag has to be written here as well.
std::string Usage() {
    return "usage: cauldron-clash [--headless] [--seed N] [--scene I | --scene-file F] [--input "
           "F]\n"
           "                      [--frames N] [--until-scene I] [--trace] [--screenshot FILE]\n"
           "                      [--fullscreen] [--no-save] [--frame-times] [--state-hash [N]]\n"
           "                      [--state-text N] [--balance F=V,...] [--online]\n"
           "       cauldron-clash --headless --lab [--matches N] [--balance F=V,...]...\n"
           "                      [--balance-file F] [--set Object/Component.field=V]...\n"
           "                      [--levels A[,B] | --human P --levels B] [--swap | --paired]\n"
           "                      [--time-limit S] [--seed N] [--jobs N] [--series N] [--json]\n"
           "                      [--record DIR]\n"
           "  --headless        run without a window, 1/60 s per frame\n"
           "  --seed N          seed of the random source (default 0)\n"
           "  --scene I         start in scene I of the build list (0 menu, 1 arena, 2 winner,\n"
           "                    3 opening; default 3)\n"
           "  --scene-file F    start in the scene file F\n"
           "  --input F         replay the input script F (JSON Lines)\n"
           "  --frames N        stop after N frames\n"
           "  --until-scene I   stop at the end of the frame that loads scene I\n"
           "  --trace           write log lines, sounds, scene loads and clips to standard output\n"
           "  --screenshot FILE write the window's last frame to FILE as PNG (needs --frames)\n"
           "  --fullscreen      open the window in full screen (F11 toggles)\n"
           "  --no-save         neither read nor write the kept sound levels, balance and\n"
           "                    tournament (headless and screenshot runs never do)\n"
           "  --frame-times     at exit, write where the frames' time went, phase by phase,\n"
           "                    to standard error (a window run also says when its first\n"
           "                    frame is shown)\n"
           "  --state-hash [N]  write \"<frame> state <hash>\" after frames 0, N, 2N, ... "
           "(default\n"
           "                    N 1): a 64-bit hash of the objects, bodies and random source\n"
           "                    that equal runs share in every build\n"
           "  --state-text N    write the state the hash covers as text after frame N\n"
           "  --online          play as an online match does: fingers 0-9 are player 1's and\n"
           "                    take elements on the left half only, 10-19 player 2's, right\n"
           "                    half (replays a relay's merged input log)\n"
           "  --nudge-at F      in an online match, move one element a hair after frame F:\n"
           "                    the phones' states part, and the desync is reported (a test)\n"
           "  --lab             balance lab: computer-against-computer matches at full speed\n"
           "  --matches N       matches per balance setting (1 to 100000; default 100)\n"
           "  --balance F=V,... one balance setting (fields of the balance record, such as\n"
           "                    Health=8,MaxElements=30); the lab takes it again for more;\n"
           "                    none plays the arena's own balance\n"
           "  --balance-file F  balance settings from the JSON file F:\n"
           "                    {\"settings\": [{\"name\": \"long\", \"Health\": 10}]}\n"
           "  --set O/C.f=V     play every setting with the number field f of component C\n"
           "                    on object path O of the arena set to V, as in\n"
           "                    \"Main Camera/MultipleTouch.launchSpeedFactor=5\"; a --balance\n"
           "                    pair may name such a path too\n"
           "  --levels A[,B]    the computer's levels of player A (side 1) and B (side 2):\n"
           "                    easy, normal, hard, expert or adaptive; one level plays a\n"
           "                    mirror (default normal,normal)\n"
           "  --human P         player A is a scripted person: sloppy, casual or quick;\n"
           "                    --levels then names B, the computer\n"
           "  --swap            A plays side 2 (right), B side 1\n"
           "  --paired          play each seed twice, A on side 1 and on side 2\n"
           "  --time-limit S    game seconds after which a match is called off (1 to 3600;\n"
           "                    default 600)\n"
           "  --jobs N          play the matches on N cores at once (1 to 1024; default every\n"
           "                    core this process may use); the figures are the same for any N\n"
           "  --series N        each seed starts N matches in a row (2 to 20), as one player's\n"
           "                    evening: the adaptive computer carries its place on the ladder\n"
           "                    from match to match; the table adds A's wins by match number\n"
           "  --json            write the lab's figures as JSON instead of a table\n"
           "  --record DIR      write each match's touches to DIR as an input script that\n"
           "                    replays it: --scene 1 --seed (its seed) --input (the script)\n";
}

// Reads args, without the program's own name in front, against a build list of sceneCount scenes.
// An empty list gives the record's defaults. Errors from the lab's own parsers are rethrown as
// CommandLineError, so a caller has one type to catch for a refused line.
CommandLine ParseCommandLine(const std::vector<std::string>& args, int sceneCount) {
    CommandLine cl;
    std::string labFlag;  // a flag that only the lab takes, for the error without --lab
    int levelsGiven = 0;  // levels named by --levels
    const int lastScene = sceneCount - 1;
    // With four scenes this reads "a scene index 0 to 3", matching the bounds that --scene and
    // --until-scene pass to ParseNumber.
    const std::string sceneRange = "a scene index 0 to " + std::to_string(lastScene);
    // Options that may be given more than once; any other given twice is refused, since the
    // last would silently win and an earlier (perhaps bad) value would never be read.
    const std::set<std::string> repeatable = {"--balance"};
    // Flags seen so far. insert reports false for a flag already there, which makes the second one
    // an error: "--frames 10 --frames 20" is refused at the second --frames. -h is stored as
    // --help, so the two spellings count as one flag.
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag.rfind("-", 0) == 0 && repeatable.count(flag) == 0 &&
            !given.insert(flag == "-h" ? "--help" : flag).second) {
            throw CommandLineError(host::Quoted(flag) + " is given twice; give it once");
        }
        // Takes the next argument as the flag's value and moves i onto it, so the loop does not
        // read it again as a flag. It is taken whatever it looks like: in "--frames -5" the -5
        // reaches the range check. Call it once per flag, since each call uses up an argument. The
        // reference points into args and stays good for the whole loop.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw CommandLineError(flag + " needs a value (see --help)");
            }
            return args[++i];
        };
        if (flag == "--help" || flag == "-h") {
            // Reading goes on after --help, so a bad argument elsewhere on the line still throws.
            cl.help = true;
        } else if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--trace") {
            cl.trace = true;
        } else if (flag == "--fullscreen") {
            cl.fullscreen = true;
        } else if (flag == "--no-save") {
            cl.noSave = true;
        } else if (flag == "--online") {
            cl.online = true;
        } else if (flag == "--nudge-at") {
            // The bound is that of int although the field is read as long, so the accepted range
            // is the same where long is 32 bits and where it is 64.
            cl.nudgeAt = ParseNumber<long>(flag, value(), 0, std::numeric_limits<int>::max(),
                                           "a frame number 0 or more");
        } else if (flag == "--frame-times") {
            cl.frameTimes = true;
        } else if (flag == "--state-hash") {
            // A bare --state-hash means every frame; a count replaces this 1. As the count is at
            // least 1, a value above 0 also tells the later checks that the flag was given.
            cl.stateHash = 1;
            // The count is optional: a next argument that is not a flag is it.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                cl.stateHash = ParseNumber<long>(flag, value(), 1, std::numeric_limits<int>::max(),
                                                 "a whole number of frames 1 or more");
            }
        } else if (flag == "--state-text") {
            cl.stateText = ParseNumber<long>(flag, value(), 0, std::numeric_limits<int>::max(),
                                             "a frame number 0 or more");
        } else if (flag == "--seed") {
            // The type is unsigned, so from_chars takes no minus sign and "-1" is refused instead
            // of wrapping round to a huge seed.
            cl.seed = ParseNumber<std::uint64_t>(flag, value(), 0,
                                                 std::numeric_limits<std::uint64_t>::max(),
                                                 "a whole number 0 or more");
        } else if (flag == "--scene") {
            cl.scene = ParseNumber<int>(flag, value(), 0, lastScene, sceneRange.c_str());
        } else if (flag == "--until-scene") {
            cl.untilScene = ParseNumber<int>(flag, value(), 0, lastScene, sceneRange.c_str());
        } else if (flag == "--frames") {
            cl.frames = ParseNumber<long>(flag, value(), 0, std::numeric_limits<int>::max(),
                                          "a whole number 0 or more");
        } else if (flag == "--scene-file") {
            cl.sceneFile = value();
        } else if (flag == "--input") {
            cl.input = value();
        } else if (flag == "--screenshot") {
            cl.screenshot = value();
        } else if (flag == "--lab") {
            cl.lab = true;
        } else if (flag == "--json") {
            cl.json = true;
        } else if (flag == "--matches") {
            cl.matches = ParseNumber<int>(flag, value(), 1, 100000, "a whole number 1 to 100000");
            // Noted so that the check after the loop can refuse this flag without --lab. A later
            // lab flag overwrites it, so the error names the last one given.
            labFlag = flag;
        } else if (flag == "--time-limit") {
            cl.timeLimit = static_cast<float>(
                ParseNumber<int>(flag, value(), 1, 3600, "whole seconds 1 to 3600"));
            labFlag = flag;
        } else if (flag == "--record") {
            cl.recordDir = value();
            labFlag = flag;
        } else if (flag == "--jobs") {
            cl.jobs = ParseNumber<int>(flag, value(), 1, 1024, "a whole number 1 to 1024");
            labFlag = flag;
        } else if (flag == "--series") {
            // The bound is kMaxSeries but the message spells out 20; change them together.
            cl.series = ParseNumber<int>(flag, value(), 2, kMaxSeries, "a whole number 2 to 20");
            labFlag = flag;
        } else if (flag == "--balance") {
            const std::string& pairs = value();
            try {
                // labFlag stays unset because a played run takes one balance too; the number given
                // is checked after the loop. The second argument carries the flag and the quoted
                // pairs.
                cl.balances.push_back(ParseBalancePairs(pairs, flag + " " + host::Quoted(pairs)));
            } catch (const LabSettingsError& e) {
                throw CommandLineError(e.what());
            }
        } else if (flag == "--balance-file") {
            cl.balanceFile = value();
            labFlag = flag;
        } else if (flag == "--levels") {
            const std::string& text = value();
            const auto comma = text.find(',');
            // For "normal,hard" comma is 6, so a is read from "normal" and b from "hard". Without
            // a comma substr takes the whole text and b copies a, which makes the mirror match.
            const auto a = cauldron::LevelFromName(text.substr(0, comma));
            const auto b =
                comma == std::string::npos ? a : cauldron::LevelFromName(text.substr(comma + 1));
            if (!a || !b) {
                throw CommandLineError(flag + " takes one level (a mirror) or two, each " +
                                       cauldron::LevelChoices() + ", as in normal,hard, got " +
                                       host::Quoted(text));
            }
            cl.levelA = *a;
            cl.levelB = *b;
            // Kept because levelA and levelB alone cannot tell "hard" from "hard,hard", and
            // --human allows only the first.
            levelsGiven = comma == std::string::npos ? 1 : 2;
            labFlag = flag;
        } else if (flag == "--human") {
            const std::string& text = value();
            const auto profile = cauldron::ProfileFromName(text);
            if (!profile) {
                throw CommandLineError(flag + " takes sloppy, casual or quick, got " +
                                       host::Quoted(text));
            }
            cl.human = *profile;
            labFlag = flag;
        } else if (flag == "--swap") {
            cl.swap = true;
            labFlag = flag;
        } else if (flag == "--paired") {
            cl.paired = true;
            labFlag = flag;
        } else if (flag == "--set") {
            const std::string& text = value();
            try {
                cl.sets.push_back(ParseFieldSet(text, flag));
            } catch (const LabSettingsError& e) {
                throw CommandLineError(e.what());
            }
            labFlag = flag;
        } else {
            throw CommandLineError("unknown argument " + host::Quoted(flag) + " (see --help)");
        }
    }
    if (cl.scene.has_value() && cl.sceneFile.has_value()) {
        throw CommandLineError("--scene and --scene-file cannot be given together; pick one");
    }
    // Several balances only make sense to the lab, which plays its matches for each of them.
    if (!cl.lab && cl.balances.size() > 1) {
        throw CommandLineError(
            "--balance is given more than once; a run plays one balance (the lab compares "
            "several: add --lab)");
    }
    if (cl.lab && cl.online) {
        throw CommandLineError("--online belongs to a played match, not the lab; drop it");
    }
    if (cl.screenshot.has_value() && cl.headless) {
        throw CommandLineError("--screenshot needs the window; drop --headless");
    }
    if (cl.lab && !cl.headless) {
        throw CommandLineError("--lab runs without a window; add --headless");
    }
    // --json does not set labFlag, so it is tested by itself and named only when no other lab flag
    // was given.
    if (!cl.lab && (!labFlag.empty() || cl.json)) {
        throw CommandLineError((labFlag.empty() ? std::string("--json") : labFlag) +
                               " belongs to the balance lab; add --lab");
    }
    // The optional fields are tested for being given, not for their value, so --scene 0 and
    // --frames 0 are refused as well. --screenshot needs no place here: with --lab it has already
    // failed above, either for having --headless or for lacking it.
    if (cl.lab && (cl.scene || cl.sceneFile || cl.input || cl.frames || cl.untilScene || cl.trace ||
                   cl.frameTimes || cl.stateHash > 0 || cl.stateText)) {
        throw CommandLineError(
            "--lab plays its own matches in the arena; drop --scene, "
            "--scene-file, --input, --frames, --until-scene, --trace, "
            "--frame-times, --state-hash and --state-text");
    }
    if (cl.human != cauldron::HumanProfile::none && levelsGiven == 2) {
        throw CommandLineError(
            "--human is player A, so --levels names only the computer's level (B), as in "
            "--human casual --levels normal");
    }
    // A is the scripted person, so the level that --levels stored in levelA is really the
    // computer's: "--human casual --levels hard" sets B to hard. This must follow the check above,
    // or a second level would be overwritten unnoticed.
    if (cl.human != cauldron::HumanProfile::none) {
        cl.levelB = cl.levelA;
    }
    if (cl.swap && cl.paired) {
        throw CommandLineError("--paired plays A on both sides already; drop --swap");
    }
    if (cl.screenshot.has_value() && !cl.frames.has_value()) {
        throw CommandLineError("--screenshot needs --frames N to say which frame to write");
    }
    return cl;
}

}  // namespace app
