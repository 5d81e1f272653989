// The executable's command line: a bad argument or script line gets one error line that names
// it and exit code 2; --help prints the usage and exits 0.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/build_list.hpp"

namespace {

namespace fs = std::filesystem;

struct Result {
    // Stays outside the 0 to 255 that an exit status can hold, so a run that did not exit normally
    // matches no expected code.
    int exit = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as written, so the tests can compare whole streams exactly. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the directory on every call; one that already exists is no error, so callers can write
// into it at once.
fs::path OutDir() {
    const fs::path dir = fs::path(CC_TEST_OUT) / "app";
    fs::create_directories(dir);
    return dir;
}

/// Runs the game with `args` (shell words) and collects its exit code and both streams.
Result RunGame(const std::string& args) {
    // Named after the test and the arguments: CTest runs tests side by side.
    const std::string stem =
        std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
        std::to_string(std::hash<std::string>{}(args));
    // The hash keeps the runs of one test apart and keeps spaces, quotes and slashes from the
    // arguments out of the file name. Repeating the same arguments in one test overwrites these
    // files, but both are read back before `RunGame` returns.
    const fs::path out = OutDir() / (stem + ".out");
    const fs::path err = OutDir() / (stem + ".err");
    // `args` goes in unquoted so that the shell splits it into words; a caller that passes a path
    // must put its own single quotes around it. Standard input is /dev/null, so a run cannot wait
    // for the terminal.
    const std::string command = std::string(CC_EXE) + " " + args + " >'" + out.string() + "' 2>'" +
                                err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    Result r;
    // `std::system` returns a wait status, not the exit code: on Linux exit code 2 arrives as 512.
    // `WEXITSTATUS` has a meaning only when `WIFEXITED` holds.
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadAll(out);
    r.err = ReadAll(err);
    return r;
}

// Replaces a file of the same name, and the directory is shared by all tests here, so tests that
// may run side by side need different names.
fs::path WriteScript(const std::string& name, const std::string& text) {
    const fs::path p = OutDir() / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before a game is started on it.
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

TEST(CommandLine, BadArgumentsGetOneLineNamingThemAndExitTwo) {
    struct Case {
        std::string args;
        std::string error;
    };
    // Limits are probed one step outside: --series 2 to 20 with 1 and 21, SpawnStartFire up to
    // 1000 with 1001. The repeated --scene-file starts with a path that does not exist, yet the
    // repeat is what gets reported. The 5000-character values must come back shortened to 58
    // characters: the first 27, three dots and the last 28, where the two dashes of the unknown
    // argument count among the 27.
    const Case cases[] = {
        {"--headless --bogus", "unknown argument \"--bogus\" (see --help)"},
        {"--headless --frames", "--frames needs a value (see --help)"},
        {"--headless --frames ten", "--frames takes a whole number 0 or more, got \"ten\""},
        {"--headless --frames -3", "--frames takes a whole number 0 or more, got \"-3\""},
        {"--headless --frames 12x", "--frames takes a whole number 0 or more, got \"12x\""},
        {"--headless --seed 1.5", "--seed takes a whole number 0 or more, got \"1.5\""},
        {"--headless --seed -1", "--seed takes a whole number 0 or more, got \"-1\""},
        {"--headless --scene 4", "--scene takes a scene index 0 to 3, got \"4\""},
        {"--headless --until-scene x", "--until-scene takes a scene index 0 to 3, got \"x\""},
        {"--headless --scene 1 --scene-file f.json",
         "--scene and --scene-file cannot be given together; pick one"},
        {"--headless --screenshot a.png --frames 3",
         "--screenshot needs the window; drop --headless"},
        {"--headless --input", "--input needs a value (see --help)"},
        {"--lab", "--lab runs without a window; add --headless"},
        {"--headless --matches 5", "--matches belongs to the balance lab; add --lab"},
        {"--headless --json", "--json belongs to the balance lab; add --lab"},
        {"--headless --lab --matches 0", "--matches takes a whole number 1 to 100000, got \"0\""},
        {"--headless --lab --scene 1",
         "--lab plays its own matches in the arena; drop --scene, --scene-file, --input, "
         "--frames, --until-scene, --trace, --frame-times, --state-hash and --state-text"},
        {"--headless --lab --levels normal,master",
         "--levels takes one level (a mirror) or two, each easy, normal, hard, expert or "
         "adaptive, as in normal,hard, got \"normal,master\""},
        {"--headless --lab --human lazy", "--human takes sloppy, casual or quick, got \"lazy\""},
        {"--headless --lab --human casual --levels easy,hard",
         "--human is player A, so --levels names only the computer's level (B), as in --human "
         "casual --levels normal"},
        {"--headless --lab --swap --paired", "--paired plays A on both sides already; drop --swap"},
        {"--headless --lab --set Health=3",
         "--set: \"Health=3\" is not Object/Component.field=value (for example \"Main "
         "Camera/MultipleTouch.launchSpeedFactor=5\")"},
        {"--headless --paired", "--paired belongs to the balance lab; add --lab"},
        {"--headless --lab --balance SpawnStartFire=1001",
         "--balance \"SpawnStartFire=1001\": SpawnStartFire takes a whole number from -2147483648 "
         "to 1000 (each start element is placed in the arena's first frame), got \"1001\""},
        {"--headless --lab --balance Lives=3",
         "--balance \"Lives=3\": unknown balance field \"Lives\"; use one of MaxElements, "
         "Health, SpawnStartFire, SpawnStartWater, SpawnStartEarth, SpawnRatioFire, "
         "SpawnRatioWater, SpawnRatioEarth"},
        {"--headless --state-hash 0",
         "--state-hash takes a whole number of frames 1 or more, got \"0\""},
        {"--headless --state-hash -2",
         "--state-hash takes a whole number of frames 1 or more, got \"-2\""},
        {"--headless --state-text", "--state-text needs a value (see --help)"},
        {"--headless --lab --time-limit 0",
         "--time-limit takes whole seconds 1 to 3600, got \"0\""},
        {"--headless --lab --jobs 0", "--jobs takes a whole number 1 to 1024, got \"0\""},
        {"--headless --jobs 2", "--jobs belongs to the balance lab; add --lab"},
        {"--headless --lab --series 1", "--series takes a whole number 2 to 20, got \"1\""},
        {"--headless --lab --series 21", "--series takes a whole number 2 to 20, got \"21\""},
        {"--headless --series 3", "--series belongs to the balance lab; add --lab"},
        {"--headless --scene-file /no/such.json --scene-file " CC_SOURCE_DIR
         "/data/scenes/demo.json",
         "\"--scene-file\" is given twice; give it once"},
        {"--headless --seed 1 --frames 2 --seed 2", "\"--seed\" is given twice; give it once"},
        {"--headless --headless", "\"--headless\" is given twice; give it once"},
        {"--help -h", "\"-h\" is given twice; give it once"},
        {"--headless --" + std::string(5000, 'x'), "unknown argument \"--" + std::string(25, 'x') +
                                                       "..." + std::string(28, 'x') +
                                                       "\" (see --help)"},
        {"--headless --frames " + std::string(5000, '9'),
         "--frames takes a whole number 0 or more, got \"" + std::string(27, '9') + "..." +
             std::string(28, '9') + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = RunGame(c.args);
        EXPECT_EQ(r.exit, 2);
        // The whole stream is compared, so an extra warning or a second error line fails the case
        // too.
        EXPECT_EQ(r.err, "cauldron-clash: " + c.error + "\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndExitsZero) {
    // The last form shows that help is also printed when another flag comes before it.
    for (const char* flag : {"--help", "-h", "--headless --help"}) {
        SCOPED_TRACE(flag);
        const Result r = RunGame(flag);
        EXPECT_EQ(r.exit, 0);
        // `rfind` with position 0 can match only at the very start, which makes this a starts-with
        // check.
        EXPECT_EQ(r.out.rfind("usage: cauldron-clash ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("--until-scene I"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
}

TEST(CommandLine, ABadScriptLineStopsBeforeAnyFrameWithItsLine) {
    const fs::path script =
        WriteScript("bad.jsonl",
                    "{\"frame\": 0, \"key\": \"left\", \"held\": true}\n"
                    "\n"
                    "{\"frame\": 4, \"touch\": {\"finger\": 0, \"phase\": \"up\", "
                    "\"world\": [0, 0]}}\n");
    const std::string demo = app::DataDir() + "/scenes/demo.json";
    const Result r = RunGame("--headless --trace --frames 10 --scene-file '" + demo +
                             "' --input '" + script.string() + "'");
    EXPECT_EQ(r.exit, 2);
    // Errors found in a file's content or path start with "error: ", while those in the arguments
    // themselves start with "cauldron-clash: ".
    EXPECT_EQ(r.err, "error: " + script.string() +
                         ":3: unknown touch phase \"up\" (use began, moved, stationary, ended or "
                         "canceled)\n");
    // The bad entry is meant for frame 4 and the trace is on, so a script checked only as its
    // frames came up would already have printed something here.
    EXPECT_EQ(r.out, "") << "a bad script plays no frame";

    const Result missing = RunGame("--headless --input /no/such.jsonl");
    EXPECT_EQ(missing.exit, 2);
    EXPECT_EQ(missing.err,
              "error: cannot read /no/such.jsonl: no such file (check the --input path)\n");
}

TEST(CommandLine, InputsThatAreNoRegularFilesStopWithExitTwo) {
    const std::string dir = OutDir().string();
    struct Case {
        std::string args;
        std::string error;
    };
    // /dev/zero never reaches an end, so it has to be refused before it is read, or the run would
    // not return. Scene file errors carry an extra prefix taken from the last part of the path:
    // "app" for the output directory, "zero" for the device.
    const Case cases[] = {
        {"--input '" + dir + "'", "cannot read " + dir + ": it is a directory; name a file"},
        {"--input /dev/zero", "cannot read /dev/zero: it is not a regular file"},
        {"--scene-file '" + dir + "'",
         "app: cannot read " + dir + ": it is a directory; name a file"},
        {"--scene-file /dev/zero", "zero: cannot read /dev/zero: it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = RunGame("--headless --frames 5 " + c.args);
        EXPECT_EQ(r.exit, 2);
        EXPECT_EQ(r.err, "error: " + c.error + "\n");
    }
}

TEST(CommandLine, AGoodHeadlessRunExitsZero) {
    const std::string demo = app::DataDir() + "/scenes/demo.json";
    const Result r = RunGame("--headless --trace --frames 5 --scene-file '" + demo + "'");
    EXPECT_EQ(r.exit, 0) << r.err;
    // Five traced frames give a single line, so the trace does not print one line per frame.
    EXPECT_EQ(r.out, "0 scene -1\n");
    EXPECT_EQ(r.err, "");
}

TEST(CommandLine, FrameTimesPrintEveryPhaseAtExitBesideAnUnchangedTrace) {
    const std::string demo = app::DataDir() + "/scenes/demo.json";
    const std::string run = "--headless --trace --frames 40 --scene-file '" + demo + "'";
    const Result plain = RunGame(run);
    const Result timed = RunGame(run + " --frame-times");
    EXPECT_EQ(timed.exit, 0) << timed.err;
    // Standard output must match byte for byte, which is why the timing table is expected on
    // standard error instead.
    EXPECT_EQ(timed.out, plain.out) << "the timer changes nothing the game does";
    EXPECT_EQ(timed.err.rfind("frame times over 40 frames\n", 0), 0u) << timed.err;
    for (const char* phase : {"input", "physics", "contacts", "start", "update", "routines",
                              "end of frame", "draw", "total"}) {
        // The newline and two spaces tie the name to the start of a row, and the space after it
        // stops a longer name from matching. The draw row is expected even without a window.
        EXPECT_NE(timed.err.find("\n  " + std::string(phase) + " "), std::string::npos) << phase;
    }
    EXPECT_EQ(plain.err, "");
}

TEST(CommandLine, StateHashesFollowTheirFramesAndLeaveTheTraceAsItIs) {
    const std::string run = "--headless --trace --frames 7 --scene 1 --seed 4";
    const Result plain = RunGame(run);
    // Here the flag is followed by another flag instead of a number, which must mean a hash for
    // every frame. In the next run the 3 after it sets the interval.
    const Result every = RunGame("--state-hash " + run);
    const Result third = RunGame(run + " --state-hash 3");
    const Result hashesOnly = RunGame("--headless --frames 7 --scene 1 --seed 4 --state-hash 3");
    const Result text = RunGame(run + " --state-text 6");
    for (const Result* r : {&plain, &every, &third, &hashesOnly, &text}) {
        // The comparisons below mean nothing if a run failed, so this ends the test instead of
        // carrying on.
        ASSERT_EQ(r->exit, 0) << r->err;
    }
    // Each kind of line on its own: the trace's lines are those of the plain run.
    const auto linesOf = [](const std::string& out, const std::string& kind, bool keep) {
        std::istringstream in(out);
        std::string line;
        std::string kept;
        while (std::getline(in, line)) {
            const std::size_t space = line.find(' ');
            // The kind is the second word of a line. In "6 state-text engine" the compare starts
            // at index 2 and sees "state-", which differs from "state ", so the added space keeps
            // the two kinds apart. With no space in the line, `npos` + 1 wraps to 0 and the
            // compare stays in range.
            const bool ofKind = line.compare(space + 1, kind.size() + 1, kind + " ") == 0;
            if (ofKind == keep) {
                // Puts back the newline that `getline` removed, so the result can be compared with
                // raw output.
                kept += line + "\n";
            }
        }
        return kept;
    };
    EXPECT_EQ(linesOf(every.out, "state", false), plain.out);
    EXPECT_EQ(linesOf(third.out, "state", false), plain.out);
    EXPECT_EQ(linesOf(text.out, "state-text", false), plain.out);
    const std::string everyHash = linesOf(every.out, "state", true);
    const std::string thirdHash = linesOf(third.out, "state", true);
    // Seven frames, numbered 0 to 6, give one hash line each.
    EXPECT_EQ(std::count(everyHash.begin(), everyHash.end(), '\n'), 7) << everyHash;
    // These two outputs come from separate processes, so equality also needs the same seed to give
    // the same state each time.
    EXPECT_EQ(hashesOnly.out, thirdHash) << "without --trace only the hash lines";
    // Frames 0, 3 and 6, each the same hash as in the run that hashes every frame.
    std::istringstream in(thirdHash);
    std::string line;
    std::vector<std::string> frames;
    while (std::getline(in, line)) {
        frames.push_back(line.substr(0, line.find(' ')));
        EXPECT_NE(everyHash.find(line + "\n"), std::string::npos) << line;
        // " state " is 7 characters long. For frame 3 it is found at index 1, so the line must be
        // 1 + 7 + 16 = 24 characters long.
        EXPECT_EQ(line.size(), line.find(" state ") + 7 + 16) << "16 hex digits: " << line;
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"0", "3", "6"}));
    const std::string dump = linesOf(text.out, "state-text", true);
    // Frames count from 0, so the dump taken at frame 6 already reports 7 frames played.
    EXPECT_NE(dump.find("6 state-text engine - played 7\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("6 state-text bodies "), std::string::npos) << dump;
}

}  // namespace

namespace {

TEST(CommandLine, TheLabRefusesABadBalanceFileBeforePlayingAndPrintsItsTableOtherwise) {
    const Result missing = RunGame("--headless --lab --balance-file /no/such/lab.json");
    EXPECT_EQ(missing.exit, 2);
    EXPECT_EQ(missing.err,
              "error: cannot read /no/such/lab.json: no such file (check the --balance-file "
              "path)\n");
    EXPECT_EQ(missing.out, "");
    // One named setting and two matches keep the run short; the name has to come back in the JSON,
    // which shows that the file was used.
    const fs::path file =
        WriteScript("lab.json", R"({"settings": [{"name": "short", "Health": 1}]})");
    const Result r =
        RunGame("--headless --lab --matches 2 --balance-file '" + file.string() + "' --json");
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(r.out.find("\"name\": \"short\""), std::string::npos) << r.out;
}

TEST(CommandLine, TheLabRefusesMoreThanItsBoundBeforePlaying) {
    std::string many = R"({"settings": [)";
    // One setting more than the 100 allowed. The comma goes before each entry but the first, so
    // the text stays valid JSON and only the count can be refused.
    for (int i = 0; i < 101; ++i) {
        many += std::string(i == 0 ? "" : ", ") + "{}";
    }
    const fs::path hundredAndOne = WriteScript("lab-101.json", many + "]}");
    std::string balances;
    // Health runs from 1 to 10 twice. Repeated values still count as separate settings, so 20 of
    // them at 100000 matches make 2000000, twice the limit.
    for (int i = 0; i < 20; ++i) {
        balances += " --balance Health=" + std::to_string(i % 10 + 1);
    }
    struct Case {
        std::string args;
        std::string error;
    };
    const Case cases[] = {
        {"--balance-file '" + hundredAndOne.string() + "'",
         "error: " + hundredAndOne.string() +
             ": settings: 101 settings; the lab compares at most 100 at once\n"},
        {"--matches 100000" + balances,
         "error: 20 settings of 100000 matches is more than the 1000000 matches one lab plays; "
         "give fewer settings or --matches\n"},
    };
    for (const Case& c : cases) {
        // The second case carries twenty --balance flags, so the label is cut to 60 characters.
        SCOPED_TRACE(c.args.substr(0, 60));
        const Result r = RunGame("--headless --lab " + c.args);
        EXPECT_EQ(r.exit, 2);
        EXPECT_EQ(r.err, c.error);
        EXPECT_EQ(r.out, "");
    }
}

TEST(CommandLine, TheLabsTableIsTheSameOnOneCoreAndOnSeveral) {
    // Worker processes start with a copy of the parent's unwritten output: none of it may
    // come out twice.
    const std::string args = "--headless --lab --matches 12 --seed 40 --balance Health=2 ";
    const Result one = RunGame(args + "--jobs 1");
    const Result four = RunGame(args + "--jobs 4");
    EXPECT_EQ(one.exit, 0) << one.err;
    EXPECT_EQ(four.exit, 0) << four.err;
    EXPECT_NE(one.out.find("\nHealth=2 "), std::string::npos) << one.out;
    // Equal bytes mean that neither the order in which workers finish nor the way matches are
    // shared out may show in the table.
    EXPECT_EQ(four.out, one.out);
    EXPECT_EQ(four.err, "");
}

}  // namespace

namespace {

TEST(CommandLine, OutputThatCannotBeWrittenExitsFourWithOneLine) {
    struct Case {
        std::string args;
        std::string error;
    };
    // The cases cover the trace, the hash lines, the lab's table and its JSON, each with its own
    // wording. For --help the exit code is still 4, but nothing is expected on standard error.
    const Case cases[] = {
        {"--headless --scene 1 --frames 600 --trace",
         "error: the trace could not be written (No space left on device); what was written of "
         "it is incomplete\n"},
        {"--headless --scene 1 --frames 60 --state-hash 1",
         "error: the trace could not be written (No space left on device); what was written of "
         "it is incomplete\n"},
        {"--headless --lab --matches 1 --jobs 1",
         "error: the lab's table could not be written (No space left on device)\n"},
        {"--headless --lab --matches 1 --jobs 1 --json",
         "error: the lab's JSON could not be written (No space left on device)\n"},
        {"--help", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // All cases share this file: the redirect empties it at each start, and it is read before
        // the next case runs.
        const fs::path err = OutDir() / "full-device.err";
        // `RunGame` always sends standard output to a regular file, so the command is built here
        // instead. /dev/full opens normally but fails each write with "No space left on device".
        const std::string command =
            std::string(CC_EXE) + " " + c.args + " >/dev/full 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 4);
        EXPECT_EQ(ReadAll(err), c.error);
    }
}

}  // namespace
