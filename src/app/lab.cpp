#include "app/lab.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "app/lab_workers.hpp"
#include "host/core/engine.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_winner.hpp"

namespace app {

namespace {

// Nearest-rank percentile of sorted values.
float Percentile(const std::vector<float>& sorted, float share) {
    if (sorted.empty()) {
        return 0.0f;
    }
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<float>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string Seconds(float s, bool any) {
    if (!any) {
        return "-";
    }
    std::ostringstream o;
    o << std::fixed << std::setprecision(1) << s;
    return o.str();
}

std::string Percent(float share) {
    std::ostringstream o;
    o << std::fixed << std::setprecision(0) << share * 100.0f << " %";
    return o.str();
}

std::string LevelsText(const LabOptions& o) {
    return cauldron::LevelName(o.levels[0]) + " against " + cauldron::LevelName(o.levels[1]);
}

}  // namespace

MatchResult PlayLabMatch(const BalanceSetting& setting, const LabOptions& options,
                         std::uint64_t seed) {
    host::EngineConfig config;
    config.types = &GameTypes();
    config.assets = GameAssets();
    config.buildList = BuildList();
    config.seed = seed;
    host::Engine engine(config);
    MatchResult r;
    r.played = true;
    int counted = 0;  // damage on the board when the last strike was counted
    engine.SetTraceSink([&](host::TraceKind kind, std::string_view text) {
        // The effects log their rule after the damage is written, so the rise since the last
        // strike is this strike's damage.
        if (kind != host::TraceKind::Log || (text != "Death" && text != "Energy Damage")) {
            return;
        }
        const cauldron::ManagerScore* score = cauldron::ManagerScore::Instance.Get();
        if (score == nullptr) {
            return;
        }
        const int total = score->DamageP1() + score->DamageP2();
        (text == "Death" ? r.deathDamage : r.energyDamage) += total - counted;
        counted = total;
    });
    engine.LoadSceneNow(kArenaScene);
    ApplyBalance(setting, *cauldron::ContainerBalance::Instance);
    cauldron::ContainerOpponent& who = *cauldron::ContainerOpponent::Instance;
    who.ComputerP1 = true;
    who.ComputerP2 = true;
    who.LevelP1 = options.levels[0];
    who.LevelP2 = options.levels[1];
    const long limit = static_cast<long>(std::lround(options.timeLimit / host::Engine::kDeltaTime));
    for (long frame = 0; frame < limit; ++frame) {
        engine.Step({});
        const cauldron::ManagerScore* score = cauldron::ManagerScore::Instance.Get();
        if (score != nullptr && score->GameFinished()) {
            r.seconds = static_cast<float>(engine.Frame()) * host::Engine::kDeltaTime;
            r.winner = cauldron::ContainerWinner::Instance->winner ==
                               cauldron::ContainerWinner::Winner::PlayerA
                           ? 1
                           : 2;
            return r;
        }
    }
    r.seconds = options.timeLimit;
    return r;
}

SettingSummary Summarise(const std::string& name, std::vector<MatchResult> results) {
    SettingSummary s;
    s.name = name;
    std::vector<float> lengths;
    int death = 0;
    int energy = 0;
    for (const MatchResult& r : results) {
        if (r.winner == 0) {
            ++s.timeLimited;
        } else {
            lengths.push_back(r.seconds);
            (r.winner == 1 ? s.side1Wins : s.side2Wins) += 1;
        }
        death += r.deathDamage;
        energy += r.energyDamage;
    }
    std::sort(lengths.begin(), lengths.end());
    s.decided = static_cast<int>(lengths.size());
    s.median = Percentile(lengths, 0.5f);
    s.p10 = Percentile(lengths, 0.1f);
    s.p90 = Percentile(lengths, 0.9f);
    const int total = death + energy;
    s.deathShare = total > 0 ? static_cast<float>(death) / static_cast<float>(total) : 0.0f;
    s.energyShare = total > 0 ? static_cast<float>(energy) / static_cast<float>(total) : 0.0f;
    s.results = std::move(results);
    return s;
}

std::vector<SettingSummary> RunLab(const LabOptions& options) {
    std::vector<BalanceSetting> settings = options.settings;
    if (settings.empty()) {
        settings.push_back({"default", {}});
    }
    // Built once here, so that the workers share them rather than each building its own.
    GameTypes();
    GameAssets();
    const auto perSetting = static_cast<std::size_t>(options.matches);
    const std::vector<MatchResult> all =
        PlayAcross<MatchResult>(settings.size() * perSetting, options.jobs, [&](std::size_t task) {
            return PlayLabMatch(settings[task / perSetting], options,
                                options.seed + static_cast<std::uint64_t>(task % perSetting));
        });
    std::vector<SettingSummary> out;
    for (std::size_t s = 0; s < settings.size(); ++s) {
        const auto first = all.begin() + static_cast<std::ptrdiff_t>(s * perSetting);
        std::vector<MatchResult> played;
        std::copy_if(first, first + static_cast<std::ptrdiff_t>(perSetting),
                     std::back_inserter(played), [](const MatchResult& r) { return r.played; });
        out.push_back(Summarise(settings[s].name, std::move(played)));
    }
    return out;
}

void WriteLabTable(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                   std::ostream& out) {
    out << "Balance lab: " << options.matches << " matches per setting, " << LevelsText(options)
        << ", seeds " << options.seed << " to "
        << options.seed + static_cast<std::uint64_t>(options.matches) - 1 << ", time limit "
        << Seconds(options.timeLimit, true) << " s\n";
    out << "Match length in game seconds, of the matches that ended with a winner.\n\n";
    const std::vector<std::string> head = {"setting",      "median s",      "p10 s",
                                           "p90 s",        "side 1 wins",   "side 2 wins",
                                           "death damage", "energy damage", "time limit"};
    std::vector<std::vector<std::string>> rows;
    for (const SettingSummary& s : summaries) {
        const bool any = s.decided > 0;
        rows.push_back({s.name, Seconds(s.median, any), Seconds(s.p10, any), Seconds(s.p90, any),
                        std::to_string(s.side1Wins), std::to_string(s.side2Wins),
                        Percent(s.deathShare), Percent(s.energyShare),
                        std::to_string(s.timeLimited)});
    }
    std::vector<std::size_t> width(head.size());
    for (std::size_t c = 0; c < head.size(); ++c) {
        width[c] = head[c].size();
        for (const auto& row : rows) {
            width[c] = std::max(width[c], row[c].size());
        }
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // The setting's name reads from the left, the figures line up on the right.
            if (c == 0) {
                out << std::left << std::setw(static_cast<int>(width[c])) << cells[c];
            } else {
                out << "  " << std::right << std::setw(static_cast<int>(width[c])) << cells[c];
            }
        }
        out << '\n';
    };
    line(head);
    for (const auto& row : rows) {
        line(row);
    }
}

void WriteLabJson(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                  std::ostream& out) {
    using nlohmann::json;
    json doc;
    doc["matches"] = options.matches;
    doc["seed"] = options.seed;
    doc["levels"] = {cauldron::LevelName(options.levels[0]),
                     cauldron::LevelName(options.levels[1])};
    doc["timeLimit"] = options.timeLimit;
    doc["settings"] = json::array();
    for (const SettingSummary& s : summaries) {
        const bool any = s.decided > 0;
        json e;
        e["name"] = s.name;
        e["length"] = {{"median", any ? json(s.median) : json(nullptr)},
                       {"p10", any ? json(s.p10) : json(nullptr)},
                       {"p90", any ? json(s.p90) : json(nullptr)}};
        e["wins"] = {{"side1", s.side1Wins}, {"side2", s.side2Wins}};
        e["damageShare"] = {{"death", s.deathShare}, {"energy", s.energyShare}};
        e["timeLimited"] = s.timeLimited;
        doc["settings"].push_back(std::move(e));
    }
    out << doc.dump(2) << '\n';
}

}  // namespace app
