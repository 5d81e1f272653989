// Scene files and input scripts that once crashed, hung or aborted the game (and what the fuzz
// targets report later, kept in tests/data/hostile): each runs as the command line would run
// it and ends with exit 0, or exit 2 and one short error line.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/build_list.hpp"
#include "app/command_line.hpp"
#include "app/headless_main.hpp"

namespace {

namespace fs = std::filesystem;

fs::path HostileDir() {
    return fs::path(CC_TEST_DATA) / "hostile";
}

void ExpectCleanEnd(const app::CommandLine& cl) {
    std::ostringstream out;
    std::ostringstream err;
    const int exit = app::RunHeadlessGame(cl, out, err);
    EXPECT_TRUE(exit == 0 || exit == 2) << "exit " << exit;
    const std::string e = err.str();
    if (exit == 2) {
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e.find('\n'), e.size() - 1) << "one line: " << e;
        EXPECT_LE(e.size(), 210u) << e;
    } else {
        EXPECT_EQ(e, "");
    }
}

TEST(HostileInputs, EachSceneFileEndsCleanly) {
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(HostileDir() / "scenes")) {
        SCOPED_TRACE(entry.path().filename().string());
        app::CommandLine cl;
        cl.headless = true;
        cl.sceneFile = entry.path().string();
        cl.frames = 10;
        ExpectCleanEnd(cl);
        ++seen;
    }
    EXPECT_GE(seen, 7);
}

TEST(HostileInputs, EachScriptEndsCleanlyInTheArena) {
    int seen = 0;
    for (const auto& entry : fs::directory_iterator(HostileDir() / "scripts")) {
        SCOPED_TRACE(entry.path().filename().string());
        app::CommandLine cl;
        cl.headless = true;
        cl.scene = app::kArenaScene;
        cl.input = entry.path().string();
        cl.frames = 120;
        ExpectCleanEnd(cl);
        ++seen;
    }
    EXPECT_GE(seen, 5);
}

}  // namespace
