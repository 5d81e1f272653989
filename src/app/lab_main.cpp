/*
 * Runs a balance lab from the command line and turns its outcome into an exit code. It gathers the
 * settings, refuses a lab that is too large or a folder it cannot make, lets RunLab play, and
 * writes the table or JSON to `out`. Problems go to `err`, so they do not mix with the figures.
 * After a stop signal the figures of the matches played are still written.
 */
#include "app/lab_main.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/lab.hpp"
#include "backends/replay/headless_runner.hpp"
#include "backends/replay/stop_signal.hpp"

namespace app {

int RunLabGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    LabOptions options;
    options.settings = cl.balances;
    // File settings are put after those of the command line, which sets the order of the report.
    if (cl.balanceFile.has_value()) {
        try {
            const std::vector<BalanceSetting> fromFile = LoadBalanceFile(*cl.balanceFile);
            options.settings.insert(options.settings.end(), fromFile.begin(), fromFile.end());
        } catch (const LabSettingsError& e) {
            err << "error: " << e.what() << '\n';
            return 2;
        }
    }
    const std::size_t settings = std::max<std::size_t>(1, options.settings.size());
    if (settings > kMaxLabSettings) {
        err << "error: " << settings << " balance settings; the lab compares at most "
            << kMaxLabSettings << " at once\n";
        return 2;
    }
    // The cast makes the product a long long, which has room where an int might overflow: 3
    // settings of 200 matches count as 600.
    if (static_cast<long long>(settings) * cl.matches > kMaxLabMatches) {
        err << "error: " << settings << " settings of " << cl.matches
            << " matches is more than the " << kMaxLabMatches
            << " matches one lab plays; give fewer settings or --matches\n";
        return 2;
    }
    options.matches = cl.matches;
    options.seed = cl.seed;
    // Only A can take a human profile; B plays at its level alone.
    options.players[0] = {cl.levelA, cl.human};
    options.players[1] = {cl.levelB, cauldron::HumanProfile::none};
    options.swap = cl.swap;
    options.paired = cl.paired;
    options.sets = cl.sets;
    options.timeLimit = cl.timeLimit;
    options.jobs = cl.jobs;
    options.series = cl.series;
    options.recordDir = cl.recordDir.value_or("");
    if (!options.recordDir.empty()) {
        std::error_code failed;
        std::filesystem::create_directories(options.recordDir, failed);
        // The folder is made before the first match, so a bad path costs no playing time. The
        // error_code form reports a file system error without throwing, and the second test covers
        // a path that is there but is no folder.
        if (failed || !std::filesystem::is_directory(options.recordDir)) {
            err << "error: --record " << options.recordDir << ": cannot make the folder ("
                << (failed ? failed.message() : "it is not a folder") << ")\n";
            return 2;
        }
    }
    std::vector<SettingSummary> summaries;
    try {
        summaries = RunLab(options);
    } catch (const LabSettingsError& e) {
        err << "error: " << e.what() << '\n';
        return 2;
    } catch (const std::runtime_error& e) {
        err << "error: " << e.what() << '\n';  // a recording that could not be written
        return 2;
    }
    std::optional<LabStop> stop;
    if (const int signal = backends::replay::StopSignal(); signal != 0) {
        stop = LabStop{backends::replay::StopSignalName(signal), 0, PlannedMatches(options)};
        for (const SettingSummary& s : summaries) {
            stop->played += s.results.size();
        }
        err << "stopped by " << stop->signal << " after " << stop->played << " of " << stop->planned
            << " matches; the figures below are of the matches played\n";
    }
    if (cl.json) {
        WriteLabJson(options, summaries, out, stop);
    } else {
        WriteLabTable(options, summaries, out);
    }
    out.flush();
    if (!out) {
        // errno is saved at once, as writing to `err` may change it.
        const int error = errno;
        err << "error: the lab's " << (cl.json ? "JSON" : "table") << " could not be written ("
            << (error != 0 ? std::strerror(error) : "the stream failed") << ")\n";
        return backends::replay::kRunOutputLost;
    }
    // Asked again after the output, so a signal that came during the writing counts too. Lost
    // output is dealt with first and hides the stop in the exit code.
    if (const int signal = backends::replay::StopSignal(); signal != 0) {
        return backends::replay::StoppedExitCode(signal);
    }
    return 0;
}

}  // namespace app
