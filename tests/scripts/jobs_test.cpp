// How many jobs the build scripts run at once (scripts/jobs, read by scripts/build,
// scripts/web-build and scripts/web-libs): every core by default, CMAKE_BUILD_PARALLEL_LEVEL's
// number when it is set, and one clear line, with no number, for a value that is no count.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Ran {
    int status = -1;
    std::string out;  // standard output and error together
};

Ran RunShell(const std::string& command) {
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return ran;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        ran.out += buffer;
    }
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// Runs scripts/jobs with `environment` ("" for CMAKE_BUILD_PARALLEL_LEVEL unset).
Ran Jobs(const std::string& environment) {
    return RunShell("env -u CMAKE_BUILD_PARALLEL_LEVEL " + environment + " '" +
                    std::string(CC_SOURCE_DIR) + "/scripts/jobs' 2>&1");
}

TEST(BuildJobs, EveryCoreUnlessTheVariableGivesACount) {
    const Ran every = Jobs("");
    EXPECT_EQ(every.status, 0) << every.out;
    const Ran cores = RunShell("nproc");
    ASSERT_EQ(cores.status, 0);
    EXPECT_EQ(every.out, cores.out) << "the cores this process may use";

    for (const char* count : {"1", "4", "64"}) {
        const Ran given = Jobs(std::string("CMAKE_BUILD_PARALLEL_LEVEL=") + count);
        EXPECT_EQ(given.status, 0) << count << ": " << given.out;
        EXPECT_EQ(given.out, std::string(count) + "\n");
    }
    const Ran empty = Jobs("CMAKE_BUILD_PARALLEL_LEVEL=");
    EXPECT_EQ(empty.out, every.out) << "set but empty is unset";
}

TEST(BuildJobs, AValueThatIsNoCountIsRefusedWithOneLineNamingIt) {
    for (const char* bad : {"0", "x", "-2", "4x", "2.5", "' 4'"}) {
        const Ran ran = Jobs(std::string("CMAKE_BUILD_PARALLEL_LEVEL=") + bad);
        EXPECT_EQ(ran.status, 1) << bad << ": " << ran.out;
        EXPECT_NE(ran.out.find("CMAKE_BUILD_PARALLEL_LEVEL is"), std::string::npos) << ran.out;
        EXPECT_EQ(ran.out.find('\n'), ran.out.size() - 1) << "one line: " << ran.out;
    }
}

}  // namespace
