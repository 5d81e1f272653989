#include "app/lab_main.hpp"

#include "app/lab.hpp"

namespace app {

int RunLabGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    LabOptions options;
    options.settings = cl.balances;
    if (cl.balanceFile.has_value()) {
        try {
            const std::vector<BalanceSetting> fromFile = LoadBalanceFile(*cl.balanceFile);
            options.settings.insert(options.settings.end(), fromFile.begin(), fromFile.end());
        } catch (const LabSettingsError& e) {
            err << "error: " << e.what() << '\n';
            return 2;
        }
    }
    options.matches = cl.matches;
    options.seed = cl.seed;
    options.levels = {cl.levelP1, cl.levelP2};
    options.timeLimit = cl.timeLimit;
    options.jobs = cl.jobs;
    const std::vector<SettingSummary> summaries = RunLab(options);
    if (cl.json) {
        WriteLabJson(options, summaries, out);
    } else {
        WriteLabTable(options, summaries, out);
    }
    return 0;
}

}  // namespace app
