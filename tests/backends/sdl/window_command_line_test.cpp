// The windowed run from the command line: without a display it stops with one line that points
// to --headless and SDL_VIDEODRIVER; a screenshot into a folder that does not exist fails with
// the file's name; a bad script line stops it before any picture; without a sound device it says
// in one line that the game plays without sound.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/window_main.hpp"

namespace {

struct Result {
    int exitCode = 0;
    std::string output;
};

// Runs the game with `environment` and `args`; the error stream is captured.
Result RunGame(const std::string& environment, const std::string& args) {
    const std::string command =
        environment + " '" + std::string(CC_EXE) + "' " + args + " 2>&1 >/dev/null";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 512> buffer{};
    while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        r.output += buffer.data();
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(WindowCommandLine, NoDisplayGivesOneLineNamingTheWayOut) {
    const Result r =
        RunGame("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
                "--scene 0 --frames 5");
    EXPECT_EQ(r.exitCode, app::kExitNoWindow) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("SDL_VIDEODRIVER"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
}

TEST(WindowCommandLine, ScreenshotErrorsNameTheirCause) {
    const std::string env =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
        "SDL_FRAMEBUFFER_ACCELERATION=0";
    std::filesystem::create_directories(CC_TEST_OUT);
    struct Case {
        std::string path;
        std::string error;
    };
    // Each is found before the run: a million frames would take minutes to play.
    const Case cases[] = {
        {"/no/such/folder/shot.png",
         "error: cannot write /no/such/folder/shot.png: its folder does not exist (check the "
         "--screenshot path)\n"},
        {CC_TEST_OUT, "error: cannot write " + std::string(CC_TEST_OUT) +
                          ": it is a directory; name a file (check the --screenshot path)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Result r = RunGame(env, "--scene 0 --frames 1000000 --screenshot '" + c.path + "'");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.output, c.error);
    }

    std::filesystem::create_directories(CC_TEST_OUT);
    const std::string script = std::string(CC_TEST_OUT) + "/bad_window_script.jsonl";
    std::ofstream(script) << "{\"frame\": 1, \"touch\": {\"finger\": 0}}\n";
    const std::string shot = std::string(CC_TEST_OUT) + "/never_written.png";
    std::filesystem::remove(shot);
    const Result bad =
        RunGame(env, "--scene 0 --frames 5 --input '" + script + "' --screenshot '" + shot + "'");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("bad_window_script.jsonl:1"), std::string::npos) << bad.output;
    EXPECT_FALSE(std::filesystem::exists(shot)) << "nothing half-done";
}

TEST(WindowCommandLine, AScreenshotOfFrameZeroIsTheSceneAsLoaded) {
    const std::string env =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
        "SDL_FRAMEBUFFER_ACCELERATION=0";
    std::filesystem::create_directories(CC_TEST_OUT);
    const std::string shot = std::string(CC_TEST_OUT) + "/frame_zero.png";
    std::filesystem::remove(shot);
    const Result r = RunGame(env, "--scene 1 --frames 0 --screenshot '" + shot + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    for (const auto& entry : std::filesystem::directory_iterator(CC_TEST_OUT)) {
        EXPECT_EQ(entry.path().filename().string().find("frame_zero.png.tmp"), std::string::npos)
            << "no temporary file is left beside it";
    }
}

// A window run keeps its settings in the data folder; --no-save, a screenshot and a headless run
// neither read nor write there.
TEST(WindowCommandLine, OnlyAPlainWindowRunKeepsItsSettings) {
    struct Case {
        const char* args;
        bool keeps;
    };
    const std::string shot = std::string(CC_TEST_OUT) + "/kept_run.png";
    const Case cases[] = {
        {"--scene 0 --frames 5", true},
        {"--scene 0 --frames 5 --no-save", false},
        {"--headless --scene 0 --frames 5", false},
    };
    const std::string env =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
        "SDL_FRAMEBUFFER_ACCELERATION=0";
    for (const Case& c : cases) {
        const std::string home = std::string(CC_TEST_OUT) + "/kept_run_home";
        std::filesystem::remove_all(home);
        const Result r = RunGame(env + " XDG_DATA_HOME='" + home + "'", c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.output;
        EXPECT_EQ(std::filesystem::exists(home + "/cauldron-clash/kept.json"), c.keeps) << c.args;
    }
    const std::string home = std::string(CC_TEST_OUT) + "/kept_run_home";
    std::filesystem::remove_all(home);
    const Result r = RunGame(env + " XDG_DATA_HOME='" + home + "'",
                             "--scene 0 --frames 2 --screenshot '" + shot + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(home)) << "a screenshot keeps nothing";
}

TEST(WindowCommandLine, NoSoundDeviceGivesOneLine) {
    // An ALSA device that does not exist stands for a machine without a sound card; the
    // library's own complaints about it must not reach the player.
    std::filesystem::create_directories(CC_TEST_OUT);
    const std::string shot = std::string(CC_TEST_OUT) + "/no_sound.png";
    const Result r = RunGame(
        "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
        "SDL_AUDIODRIVER=alsa AUDIODEV=no_such_sound_card",
        "--scene 0 --frames 2 --screenshot '" + shot + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("plays without sound"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the game went on without sound";
}

}  // namespace
