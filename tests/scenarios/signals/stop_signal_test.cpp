// Runs cut short by SIGTERM or SIGINT, each in a child process: the trace written so far is
// whole and the same as an uncut run of as many frames, a screenshot run writes no picture and
// leaves an earlier file alone, the lab prints the figures of the matches it played (its JSON
// says it was stopped, after how many of its matches); each exits 128 + the signal's number
// with one line that says so.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

fs::path OutDir() {
    const fs::path dir = fs::path(CC_TEST_OUT) / "stop_signal";
    fs::create_directories(dir);
    return dir;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Finished {
    int exit = -1;  ///< the exit code, -1 when the child did not exit by itself
    std::string out;
    std::string err;
};

/// The game as a child process with `args`, its streams going to files; `environment` is
/// added to its environment ("NAME=value" each).
class Child {
  public:
    Child(const std::string& name, const std::vector<std::string>& args,
          const std::vector<std::string>& environment = {})
        : out_(OutDir() / (name + ".out")), err_(OutDir() / (name + ".err")) {
        // Gone before the child starts: an earlier run's output would look like this one's.
        fs::remove(out_);
        fs::remove(err_);
        pid_ = fork();
        if (pid_ == 0) {
            for (const std::string& e : environment) {
                putenv(const_cast<char*>(e.c_str()));
            }
            const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            std::vector<char*> argv{const_cast<char*>(CC_EXE)};
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            argv.push_back(nullptr);
            execv(CC_EXE, argv.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    /// Waits (up to 20 s) until the child's standard output holds `bytes`; false if it ended
    /// or the time ran out first.
    bool WaitForOutput(std::size_t bytes) const {
        for (int i = 0; i < 2000; ++i) {
            std::error_code ec;
            if (fs::exists(out_) && fs::file_size(out_, ec) >= bytes) {
                return true;
            }
            if (waitpid(pid_, nullptr, WNOHANG) != 0) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// Sends `signal` and waits for the child to end.
    Finished Stop(int signal) {
        kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        Finished f;
        f.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        f.out = ReadAll(out_);
        f.err = ReadAll(err_);
        return f;
    }

  private:
    pid_t pid_ = -1;
    fs::path out_;
    fs::path err_;
};

/// The frame count in "stopped by SIG... after N frames".
long FramesIn(const std::string& err) {
    const auto at = err.find(" after ");
    return at == std::string::npos ? -1 : std::atol(err.c_str() + at + 7);
}

TEST(StopSignal, AHeadlessTraceIsWrittenUpToTheFrameTheSignalStoppedIt) {
    struct Case {
        int signal;
        const char* name;
        int exit;
    };
    for (const Case c : {Case{SIGTERM, "SIGTERM", 143}, Case{SIGINT, "SIGINT", 130}}) {
        SCOPED_TRACE(c.name);
        // A state hash every frame: a line per frame, so the trace is never short.
        const std::vector<std::string> args = {"--headless",   "--scene", "1",        "--trace",
                                               "--seed",       "5",       "--frames", "100000000",
                                               "--state-hash", "1"};
        Child child(std::string("headless-") + c.name, args);
        ASSERT_TRUE(child.WaitForOutput(64 * 1024)) << "the run writes its trace as it goes";
        const Finished f = child.Stop(c.signal);
        EXPECT_EQ(f.exit, c.exit) << f.err;
        const long frames = FramesIn(f.err);
        EXPECT_EQ(f.err, std::string("stopped by ") + c.name + " after " + std::to_string(frames) +
                             " frames; the trace of those frames is written\n");
        ASSERT_GT(frames, 0);
        // The same run played to that frame writes the same trace, byte for byte.
        std::vector<std::string> whole = args;
        whole[7] = std::to_string(frames);
        Child reference(std::string("headless-whole-") + c.name, whole);
        reference.WaitForOutput(f.out.size());
        const Finished r = reference.Stop(0);
        EXPECT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(f.out.size(), r.out.size());
        EXPECT_TRUE(f.out == r.out) << "the cut trace differs from the whole one";
    }
}

TEST(StopSignal, AScreenshotRunCutShortWritesNoPictureAndKeepsAnEarlierOne) {
    const fs::path shot = OutDir() / "cut_short.png";
    std::ofstream(shot) << "an earlier picture";
    Child child("screenshot",
                {"--scene", "1", "--frames", "100000000", "--trace", "--state-hash", "1",
                 "--screenshot", shot.string()},
                {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                 "SDL_FRAMEBUFFER_ACCELERATION=0"});
    ASSERT_TRUE(child.WaitForOutput(16 * 1024));
    const Finished f = child.Stop(SIGTERM);
    EXPECT_EQ(f.exit, 143) << f.err;
    EXPECT_NE(f.err.find("stopped by SIGTERM after "), std::string::npos) << f.err;
    EXPECT_NE(f.err.find("no screenshot written: the run did not reach its last frame\n"),
              std::string::npos)
        << f.err;
    EXPECT_EQ(ReadAll(shot), "an earlier picture");
}

TEST(StopSignal, TheLabPrintsTheFiguresOfTheMatchesItPlayed) {
    for (const char* jobs : {"1", "3"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        Child child(std::string("lab-") + jobs,
                    {"--headless", "--lab", "--matches", "100000", "--jobs", jobs});
        // Long enough for a few matches on any machine this runs on.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const Finished f = child.Stop(SIGTERM);
        EXPECT_EQ(f.exit, 143) << f.err;
        const auto at = f.err.find("stopped by SIGTERM after ");
        ASSERT_EQ(at, 0u) << f.err;
        const long played = std::atol(f.err.c_str() + 25);
        EXPECT_GT(played, 0) << f.err;
        EXPECT_NE(f.err.find(" of 100000 matches; the figures below are of the matches played\n"),
                  std::string::npos)
            << f.err;
        // The table's wins and timed-out matches add up to the matches played. Its cells are
        // set apart by two spaces or more, so a cell such as "42 %" stays whole.
        const auto cellsOf = [](const std::string& line) {
            std::vector<std::string> cells;
            std::string cell;
            std::size_t spaces = 0;
            for (const char c : line + "  ") {
                if (c == ' ') {
                    ++spaces;
                    continue;
                }
                if (spaces >= 2 && !cell.empty()) {
                    cells.push_back(cell);
                    cell.clear();
                } else if (spaces == 1) {
                    cell += ' ';
                }
                spaces = 0;
                cell += c;
            }
            if (!cell.empty()) {
                cells.push_back(cell);
            }
            return cells;
        };
        std::istringstream table(f.out);
        std::vector<std::string> head;
        std::vector<std::string> row;
        for (std::string line; std::getline(table, line);) {
            if (line.rfind("setting", 0) == 0) {
                head = cellsOf(line);
            } else if (line.rfind("default", 0) == 0) {
                row = cellsOf(line);
            }
        }
        ASSERT_FALSE(row.empty()) << f.out;
        ASSERT_EQ(row.size(), head.size()) << f.out;
        const auto cell = [&](const std::string& column) {
            const auto it = std::find(head.begin(), head.end(), column);
            return it == head.end()
                       ? -1L
                       : std::atol(row[static_cast<std::size_t>(it - head.begin())].c_str());
        };
        const long side1 = cell("side 1 wins");
        const long side2 = cell("side 2 wins");
        const long limited = cell("timeouts");
        EXPECT_EQ(side1 + side2 + limited, played) << f.out;
    }
}

TEST(StopSignal, TheLabsJsonSaysItWasStoppedAfterHowManyOfItsMatches) {
    Child child("lab-json", {"--headless", "--lab", "--matches", "100000", "--jobs", "2",
                             "--balance", "Health=3", "--balance", "Health=4", "--json"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const Finished f = child.Stop(SIGINT);
    EXPECT_EQ(f.exit, 130) << f.err;
    const nlohmann::json j = nlohmann::json::parse(f.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << f.out;
    ASSERT_TRUE(j["stopped"].is_object()) << f.out;
    EXPECT_EQ(j["stopped"]["signal"], "SIGINT");
    EXPECT_EQ(j["stopped"]["planned"], 200000) << "two settings of 100000 matches";
    long played = 0;
    for (const nlohmann::json& setting : j["settings"]) {
        played += setting["played"].get<long>();
    }
    EXPECT_GT(played, 0);
    EXPECT_EQ(j["stopped"]["played"], played);
    EXPECT_EQ(f.err, "stopped by SIGINT after " + std::to_string(played) +
                         " of 200000 matches; the figures below are of the matches played\n");
}

}  // namespace
