// Whole headless runs: the demo scene gives the same trace byte for byte on every run, in
// process and through the executable; bad input stops a run with one error line and exit 2.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/build_list.hpp"
#include "app/game_config.hpp"
#include "backends/replay/headless_runner.hpp"
#include "backends/replay/input_script.hpp"

namespace {

using backends::replay::RunHeadless;
using backends::replay::RunOptions;

const std::string kDemo = app::DataDir() + "/scenes/demo.json";

struct RunResult {
    int exit = 0;
    std::string out;
    std::string err;
};

RunResult RunInProcess(const RunOptions& options, std::uint64_t seed = 1) {
    std::ostringstream out;
    std::ostringstream err;
    RunResult r;
    r.exit = RunHeadless(app::GameConfig(seed), options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

RunOptions DemoOptions(long frames) {
    RunOptions o;
    o.sceneFile = kDemo;
    o.frames = frames;
    o.trace = true;
    return o;
}

/// Standard output of a shell command.
std::string Capture(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    EXPECT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while (pipe && (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        out.append(buffer.data(), n);
    }
    return out;
}

TEST(HeadlessRun, TheDemoTraceIsTheSameOnEveryRun) {
    const RunResult first = RunInProcess(DemoOptions(900));
    const RunResult second = RunInProcess(DemoOptions(900));
    ASSERT_EQ(first.exit, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_EQ(first.out, second.out);
    // The trace holds the start scene and where the balls hit, so physics shows in it.
    EXPECT_EQ(first.out.rfind("0 scene -1\n", 0), 0u);
    EXPECT_NE(first.out.find(" log Ball0 hit Wall"), std::string::npos);
    EXPECT_NE(first.out.find(" log Ball5 hit "), std::string::npos);
    // A shorter run is the start of the longer one.
    const RunResult shorter = RunInProcess(DemoOptions(300));
    EXPECT_LT(shorter.out.size(), first.out.size());
    EXPECT_EQ(first.out.substr(0, shorter.out.size()), shorter.out);

    const std::string exe = std::string(CC_EXE) + " --headless --seed 1 --scene-file '" + kDemo +
                            "' --frames 900 --trace";
    EXPECT_EQ(Capture(exe), first.out) << "the executable writes the same bytes";
}

TEST(HeadlessRun, AScriptEventNamingNoObjectStopsTheRunWithItsLine) {
    RunOptions o = DemoOptions(100);
    std::istringstream script(R"({"frame": 2, "key": "left", "held": true})"
                              "\n"
                              R"({"frame": 5, "click": "Balls/Ball99"})");
    o.input = backends::replay::ParseInputScript(script, "aim.jsonl");
    const RunResult r = RunInProcess(o);
    EXPECT_EQ(r.exit, backends::replay::kRunBadInput);
    EXPECT_EQ(r.err, "error: aim.jsonl:2: no live object \"Balls/Ball99\" in frame 5\n");
    // What ran before the bad frame was traced; nothing of frame 5 on.
    EXPECT_EQ(r.out.rfind("0 scene -1\n", 0), 0u);
    EXPECT_EQ(r.out.find("\n5 "), std::string::npos);
}

TEST(HeadlessRun, StopsWhenTheSceneIsLoadedOrSaysItWasNot) {
    RunOptions o = DemoOptions(30);
    o.untilScene = 1;
    const RunResult r = RunInProcess(o);
    EXPECT_EQ(r.exit, backends::replay::kRunNotReached);
    EXPECT_EQ(r.err, "error: scene 1 was not loaded within 30 frames\n");

    RunOptions bad;
    bad.sceneFile = "/no/such/scene.json";
    const RunResult missing = RunInProcess(bad);
    EXPECT_EQ(missing.exit, backends::replay::kRunBadInput);
    EXPECT_EQ(missing.err, "error: scene.json: cannot read /no/such/scene.json: no such file\n");
}

}  // namespace
