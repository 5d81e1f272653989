/*
 * Plays batches of matches between two computer-run players, A and B, for one or more balance
 * settings and reports how they compare. RunLab builds an arena per setting, then gives PlayAcross
 * one task per series; each task plays its matches in order through PlayLabMatch and passes the
 * adaptive skill from one to the next. The results land in one flat array, which is cut up by
 * setting and handed to Summarise. WriteLabTable and WriteLabJson print those summaries. A match
 * that runs out of time has winner 0: the win rates leave it out, while the lengths count it at
 * the limit.
 */
#include "app/lab.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "app/build_list.hpp"
#include "app/game_config.hpp"
#include "app/lab_scene.hpp"
#include "app/lab_workers.hpp"
#include "backends/replay/stop_signal.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/singleton.hpp"
#include "host/core/state_hash.hpp"
#include "opponent/computer_player.hpp"
#include "outcome/manager_score.hpp"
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
    // The rank counts from 1, so the index is one less: share 0.5 of 5 values gives ceil(2.5) = 3
    // and reads index 2. The clamp keeps a share of 0 from giving rank 0, where the unsigned
    // subtraction would wrap around.
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// The 95 % Wilson score interval of `wins` out of `n`.
std::pair<float, float> Wilson(int wins, int n) {
    // With no decided match nothing is known about the rate, so the interval is the whole range;
    // this also keeps the divisions by n below away from zero.
    if (n == 0) {
        return {0.0f, 1.0f};
    }
    constexpr double z = 1.96;
    const double p = static_cast<double>(wins) / n;
    const double d = 1.0 + z * z / n;
    // 5 wins of 10 give a centre of 0.5 and a half width of about 0.263, so 0.237 to 0.763. 10 of
    // 10 give about 0.722 to 1: the width does not shrink to nothing when p is 0 or 1.
    const double centre = (p + z * z / (2.0 * n)) / d;
    const double half = z * std::sqrt(p * (1.0 - p) / n + z * z / (4.0 * n * n)) / d;
    return {static_cast<float>(std::max(0.0, centre - half)),
            static_cast<float>(std::min(1.0, centre + half))};
}

std::string Fixed(float v, int digits) {
    std::ostringstream o;
    o << std::fixed << std::setprecision(digits) << v;
    return o.str();
}

// A length figure: at the limit it only says the match went on at least that long.
std::string Length(float s, float limit) {
    // Summarise enters a timed-out match at exactly the limit, so a percentile that falls on one
    // meets this test. With a limit of 300, 300 prints as "≥ 300" and 84.26 as "84.3".
    return s >= limit ? "≥ " + Fixed(limit, 0) : Fixed(s, 1);
}

std::string Percent(float share) {
    return Fixed(share * 100.0f, 0) + " %";
}

std::string PlayersText(const LabOptions& o) {
    return o.players[0].Name() + " against " + o.players[1].Name();
}

std::string SidesText(const LabOptions& o) {
    if (o.paired) {
        return "each seed played twice, A on side 1 and on side 2";
    }
    return o.swap ? "A on side 2 (right)" : "A on side 1 (left)";
}

void Seat(cauldron::ContainerOpponent& who, int side, const LabPlayer& p) {
    (side == 1 ? who.ComputerP1 : who.ComputerP2) = true;
    (side == 1 ? who.LevelP1 : who.LevelP2) = p.level;
    (side == 1 ? who.HumanP1 : who.HumanP2) = p.human;
}

}  // namespace

std::string LabPlayer::Name() const {
    if (human != cauldron::HumanProfile::none) {
        return cauldron::ProfileName(human) + " (person)";
    }
    return cauldron::LevelName(level);
}

namespace {

// The switch has no default, so compilers can warn when a new phase lacks a case; the last return
// covers a value outside the enum.
const char* PhaseName(host::TouchPhase phase) {
    switch (phase) {
        case host::TouchPhase::Began:
            return "began";
        case host::TouchPhase::Moved:
            return "moved";
        case host::TouchPhase::Stationary:
            return "stationary";
        case host::TouchPhase::Ended:
            return "ended";
        case host::TouchPhase::Canceled:
            return "canceled";
    }
    return "canceled";
}

// The players' touches of the frame just played as script lines: their fingers become fingers
// 0 and 1, and the screen points are written to the float's last bit, so that the script
// replays the same touches. A finger that holds still where it was needs no line: a script's
// finger stays down where it last was.
void RecordTouches(const host::Engine& engine, std::map<int, host::Vec2>& at, std::string& script) {
    for (const host::Touch& t : engine.GetInput().Touches()) {
        // `at` holds each finger's last known place across frames. The comparison must come before
        // the update below, which overwrites the old place or erases the entry that `last` points
        // to.
        const auto last = at.find(t.fingerId);
        const bool still = t.phase == host::TouchPhase::Stationary && last != at.end() &&
                           last->second.x == t.position.x && last->second.y == t.position.y;
        if (t.phase == host::TouchPhase::Ended || t.phase == host::TouchPhase::Canceled) {
            at.erase(t.fingerId);
        } else {
            at[t.fingerId] = t.position;
        }
        if (still) {
            continue;
        }
        char line[200];
        // Runs after Engine::Step, hence Frame() - 1 for the frame just played. Nine significant
        // digits are enough to read any float back exactly.
        std::snprintf(line, sizeof line,
                      "{\"frame\": %ld, \"touch\": {\"finger\": %d, \"phase\": \"%s\", "
                      "\"screen\": [%.9g, %.9g]}}\n",
                      engine.Frame() - 1, t.fingerId - host::Input::kFirstSyntheticFinger,
                      PhaseName(t.phase), static_cast<double>(t.position.x),
                      static_cast<double>(t.position.y));
        script += line;
    }
}

void WriteRecording(const std::string& path, const std::string& script) {
    std::ofstream out(path, std::ios::binary);
    out << script;
    if (!out) {
        throw std::runtime_error("cannot write " + path + " (check the --record folder)");
    }
}

// Where the touches of a match go, or "" when the lab records none.
std::string RecordPath(const LabOptions& options, const std::string& setting, std::uint64_t seed,
                       int sideOfA) {
    if (options.recordDir.empty()) {
        return "";
    }
    // Seed and side together keep the two matches of a pair apart: setting "default" with seed 7
    // and A on side 2 ends in "/default-7-side2.jsonl".
    return options.recordDir + "/" + setting + "-" + std::to_string(seed) + "-side" +
           std::to_string(sideOfA) + ".jsonl";
}

// Pads `cells` into columns under `head`: the first reads from the left, the figures line up on
// the right. Widths count characters as they show ("≥" and "–" are one each, three bytes in
// UTF-8).
void WriteColumns(const std::vector<std::string>& head,
                  const std::vector<std::vector<std::string>>& rows, std::ostream& out) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so leaving them out counts
    // characters: "≥ 300" is 7 bytes but 5 wide.
    const auto shown = [](const std::string& text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    std::vector<std::size_t> width(head.size());
    for (std::size_t c = 0; c < head.size(); ++c) {
        width[c] = shown(head[c]);
        for (const auto& row : rows) {
            width[c] = std::max(width[c], shown(row[c]));
        }
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string pad(width[c] - shown(cells[c]), ' ');
            out << (c == 0 ? cells[c] + pad : "  " + pad + cells[c]);
        }
        out << '\n';
    };
    line(head);
    for (const auto& row : rows) {
        line(row);
    }
}

// How A fared at each place of the series, and where the adaptive computer started it.
void WriteSeriesTable(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                      std::ostream& out) {
    out << "\nBy place in the series of " << options.series
        << " matches (the adaptive computer starts each where the last left it; ladder place: "
           "easy 0, normal 1, hard 2, expert 3; margin: the winner's lead in damage):\n";
    std::vector<std::vector<std::string>> rows;
    for (const SettingSummary& s : summaries) {
        for (std::size_t k = 0; k < s.rounds.size(); ++k) {
            const RoundSummary& r = s.rounds[k];
            // Where no match was decided the rate shows as "-" and the interval as 0–100 %, the
            // range Wilson gives for n = 0.
            rows.push_back(
                {s.name, std::to_string(k + 1), std::to_string(r.played),
                 r.decided > 0 ? Percent(r.aWinRate) : "-",
                 Fixed(r.aWinLow * 100.0f, 0) + "–" + Fixed(r.aWinHigh * 100.0f, 0) + " %",
                 Fixed(r.skillMedian, 2), Fixed(r.marginMean, 1)});
        }
    }
    WriteColumns({"setting", "match", "played", "A wins", "95 % interval", "ladder place median",
                  "margin mean"},
                 rows, out);
}

}  // namespace

// Plays one match on a fresh engine, stepping frame by frame until the score reports the game
// finished or the time limit is used up. Damage is gathered by the trace sink while the frames
// run; most of the rest is read from the game's objects afterwards. `skill` is where the adaptive
// computer starts, and skillAfter is what the caller passes to the next match of a series. An
// empty `recordAs` records no touches.
MatchResult PlayLabMatch(const std::shared_ptr<const host::SceneSpec>& arena,
                         const LabOptions& options, std::uint64_t seed, int sideOfA,
                         const std::string& recordAs, float skill) {
    host::EngineConfig config = GameConfig(seed);
    config.parsedScenes[kArenaScene] = arena;
    host::Engine engine(config);
    MatchResult r;
    r.played = true;
    r.sideOfA = sideOfA;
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
        // The score holds running totals, so each strike is the difference: with 30 counted, a
        // "Death" at 45 adds 15 to deathDamage, and an "Energy Damage" at 50 then adds 5 to
        // energyDamage.
        const int total = score->DamageP1() + score->DamageP2();
        (text == "Death" ? r.deathDamage : r.energyDamage) += total - counted;
        counted = total;
    });
    engine.LoadSceneNow(kArenaScene);
    cauldron::ContainerOpponent& who =
        host::Required<cauldron::ContainerOpponent>("the lab seats the players through it");
    Seat(who, sideOfA, options.players[0]);
    Seat(who, 3 - sideOfA, options.players[1]);
    who.SwappedStreams = sideOfA == 2;
    who.AdaptiveSkill = skill;
    r.skillBefore = skill;
    // The players' hands, to time the stretches between their launches.
    std::vector<host::Ref<cauldron::ComputerPlayer>> hands;
    for (host::Object* o : engine.Objects()) {
        for (const auto& c : o->Components()) {
            if (auto* player = dynamic_cast<cauldron::ComputerPlayer*>(c.get())) {
                hands.emplace_back(*player);
            }
        }
    }
    std::vector<int> shots(hands.size(), 0);
    // Starting at frame 0 makes the wait before a hand's first launch count as an idle stretch.
    std::vector<long> lastShot(hands.size(), 0);
    long longest = 0;
    // Rounded to the nearest frame, since the float quotient may fall just short of a whole
    // number: 499.9999 must give 500 frames, not 499.
    const long limit = static_cast<long>(std::lround(options.timeLimit / host::Engine::kDeltaTime));
    long frame = 0;
    bool finished = false;
    std::string script;
    std::map<int, host::Vec2> fingersAt;
    for (; frame < limit && !finished; ++frame) {
        engine.Step({});
        if (!recordAs.empty()) {
            RecordTouches(engine, fingersAt, script);
        }
        for (std::size_t h = 0; h < hands.size(); ++h) {
            const cauldron::ComputerPlayer* hand = hands[h].Get();
            // A changed shot count marks a launch. Launches seen at frames 100 and 350 make a
            // stretch of 250 frames; `longest` keeps the maximum over all hands, not one per side.
            if (hand != nullptr && hand->Shots() != shots[h]) {
                shots[h] = hand->Shots();
                longest = std::max(longest, frame - lastShot[h]);
                lastShot[h] = frame;
            }
        }
        const cauldron::ManagerScore* score = cauldron::ManagerScore::Instance.Get();
        finished = score != nullptr && score->GameFinished();
    }
    // The loop above closes a stretch only at a launch, so the one still open at the end is added
    // here, for hands that still report Playing().
    for (std::size_t h = 0; h < hands.size(); ++h) {
        const cauldron::ComputerPlayer* hand = hands[h].Get();
        if (hand != nullptr && hand->Playing()) {
            longest = std::max(longest, frame - lastShot[h]);
        }
    }
    r.longestIdle = static_cast<float>(longest) * host::Engine::kDeltaTime;
    // Hash, skill and recording are taken before the time-out return, so an undecided match has
    // them too; a series goes on from its skillAfter.
    r.stateHash = host::StateHash(engine);
    r.skillAfter = who.AdaptiveSkill;
    if (!recordAs.empty()) {
        WriteRecording(recordAs, script);
    }
    if (!finished) {
        r.seconds = options.timeLimit;
        return r;
    }
    r.seconds = static_cast<float>(engine.Frame()) * host::Engine::kDeltaTime;
    if (const cauldron::ManagerScore* score = cauldron::ManagerScore::Instance.Get()) {
        r.margin = std::abs(score->DamageP1() - score->DamageP2());
    }
    // Anything but PlayerA reads as side 2, so this has a meaning only for a finished match. The
    // number is a side, not A or B; sideOfA is needed to tell whose win it is.
    r.winner = host::Required<cauldron::ContainerWinner>("the lab reads the match's winner from it")
                           .winner == cauldron::ContainerWinner::Winner::PlayerA
                   ? 1
                   : 2;
    return r;
}

// Plays a single match of one setting from the plain or swapped side; pairing and series are left
// to RunLab. It builds the arena on each call, so a setting that does not fit the arena throws
// LabSettingsError here.
MatchResult PlayLabMatch(const BalanceSetting& setting, const LabOptions& options,
                         std::uint64_t seed) {
    const int sideOfA = options.swap ? 2 : 1;
    return PlayLabMatch(ArenaWith(FieldsOf(setting, options.sets), setting.name), options, seed,
                        sideOfA, RecordPath(options, setting.name, seed, sideOfA));
}

// Turns the results of one setting into its figures, first over all matches and then by place in
// the series. It expects only matches that were played, as RunLab filters them, since each entry
// counts toward the lengths and idle times. The loops must finish before the end, where the vector
// is moved into the summary.
SettingSummary Summarise(const std::string& name, std::vector<MatchResult> results,
                         float timeLimit) {
    SettingSummary s;
    s.name = name;
    std::vector<float> lengths;
    std::vector<float> idle;
    int death = 0;
    int energy = 0;
    for (const MatchResult& r : results) {
        // Counting time-outs at the limit keeps the long matches in the percentiles; leaving them
        // out would make the lengths look shorter.
        lengths.push_back(r.winner == 0 ? timeLimit : r.seconds);
        idle.push_back(r.longestIdle);
        if (r.winner == 0) {
            ++s.timeLimited;
        } else {
            ++s.decided;
            (r.winner == 1 ? s.side1Wins : s.side2Wins) += 1;
            (r.AWon() ? s.aWins : s.bWins) += 1;
        }
        if (r.longestIdle >= kStallSeconds) {
            ++s.stalls;
        }
        death += r.deathDamage;
        energy += r.energyDamage;
    }
    std::sort(lengths.begin(), lengths.end());
    std::sort(idle.begin(), idle.end());
    s.median = Percentile(lengths, 0.5f);
    s.p10 = Percentile(lengths, 0.1f);
    s.p90 = Percentile(lengths, 0.9f);
    s.idleMedian = Percentile(idle, 0.5f);
    s.idleMax = idle.empty() ? 0.0f : idle.back();
    // Without a decided match the rate is set to an even 0.5; WriteLabTable looks at `decided` and
    // prints "-" for it.
    s.aWinRate = s.decided > 0 ? static_cast<float>(s.aWins) / static_cast<float>(s.decided) : 0.5f;
    std::tie(s.aWinLow, s.aWinHigh) = Wilson(s.aWins, s.decided);
    const int total = death + energy;
    s.deathShare = total > 0 ? static_cast<float>(death) / static_cast<float>(total) : 0.0f;
    s.energyShare = total > 0 ? static_cast<float>(energy) / static_cast<float>(total) : 0.0f;
    // The number of places comes from the highest round seen, as rounds count from 0: places 0, 1
    // and 2 give 3, and no results give none.
    int rounds = 0;
    for (const MatchResult& r : results) {
        rounds = std::max(rounds, r.round + 1);
    }
    for (int k = 0; k < rounds; ++k) {
        RoundSummary round;
        std::vector<float> skills;
        int margins = 0;
        for (const MatchResult& r : results) {
            if (r.round != k) {
                continue;
            }
            ++round.played;
            skills.push_back(r.skillBefore);
            if (r.winner != 0) {
                ++round.decided;
                round.aWins += r.AWon() ? 1 : 0;
                margins += r.margin;
            }
        }
        std::sort(skills.begin(), skills.end());
        round.skillMedian = Percentile(skills, 0.5f);
        round.aWinRate = round.decided > 0
                             ? static_cast<float>(round.aWins) / static_cast<float>(round.decided)
                             : 0.5f;
        std::tie(round.aWinLow, round.aWinHigh) = Wilson(round.aWins, round.decided);
        round.marginMean = round.decided > 0
                               ? static_cast<float>(margins) / static_cast<float>(round.decided)
                               : 0.0f;
        s.rounds.push_back(round);
    }
    s.results = std::move(results);
    return s;
}

// Runs the whole lab and returns one summary per setting, in the order given. After a stop signal
// the summaries cover just the matches played, so callers check StopSignal to know whether the
// figures are complete.
std::vector<SettingSummary> RunLab(const LabOptions& options) {
    std::vector<BalanceSetting> settings = options.settings;
    if (settings.empty()) {
        settings.push_back({"default", {}, {}});
    }
    // Every arena is made (and a bad one refused) before the first match; the workers share
    // them, and the game's types and art, as the parent built them.
    std::vector<std::shared_ptr<const host::SceneSpec>> arenas;
    for (const BalanceSetting& setting : settings) {
        arenas.push_back(ArenaWith(FieldsOf(setting, options.sets), setting.name));
    }
    const std::size_t sides = options.paired ? 2 : 1;
    const std::size_t perSetting = static_cast<std::size_t>(options.matches) * sides;
    const auto length = static_cast<std::size_t>(std::clamp(options.series, 1, kMaxSeries));
    // One task is one series (a single match without series): its matches follow each other,
    // each starting the adaptive computer where the one before left it.
    static_assert(std::is_trivially_copyable_v<MatchResult>, "results cross processes as bytes");
    // The result of task t at place k sits at t * length + k. With 2 settings, 10 seeds, pairing
    // and a series of 3 that is 40 tasks and 120 results.
    std::vector<MatchResult> all(settings.size() * perSetting * length);
    PlayAcross(
        settings.size() * perSetting, options.jobs, sizeof(MatchResult) * length,
        [&](std::size_t task, void* out) {
            const std::size_t match = task % perSetting;
            // Odd matches of a pair turn A to side 2, and swap reverses that. Without pairing
            // `sides` is 1, match % 1 is 0 and swap alone decides.
            const bool turned = (match % sides == 1) != options.swap;
            const int sideOfA = turned ? 2 : 1;
            auto* results = static_cast<MatchResult*>(out);
            float skill = 1.0f;
            for (std::size_t k = 0; k < length; ++k) {
                // Dividing by `sides` gives both matches of a pair the same seed, and each place
                // moves on by `matches` so that places share none. From seed 100 with 10 paired
                // seeds, match 5 at place 2 plays 100 + 2 + 20 = 122.
                const std::uint64_t seed =
                    options.seed + static_cast<std::uint64_t>(match / sides) +
                    static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(options.matches);
                MatchResult r = PlayLabMatch(
                    arenas[task / perSetting], options, seed, sideOfA,
                    RecordPath(options, settings[task / perSetting].name, seed, sideOfA), skill);
                r.round = static_cast<int>(k);
                skill = r.skillAfter;
                results[k] = r;
                // Tested after the result is stored, so the match just ended still counts.
                if (backends::replay::StopSignal() != 0) {
                    break;  // the rest of the series is not played
                }
            }
        },
        all.data());
    std::vector<SettingSummary> out;
    for (std::size_t s = 0; s < settings.size(); ++s) {
        const auto first = all.begin() + static_cast<std::ptrdiff_t>(s * perSetting * length);
        std::vector<MatchResult> played;
        std::copy_if(first, first + static_cast<std::ptrdiff_t>(perSetting * length),
                     std::back_inserter(played), [](const MatchResult& r) { return r.played; });
        out.push_back(Summarise(settings[s].name, std::move(played), options.timeLimit));
    }
    return out;
}

void WriteLabTable(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                   std::ostream& out) {
    // The seeds named are those of each series' first match; later places play the seeds after
    // them. From 100 with 10 seeds it prints 100 to 109.
    out << "Balance lab: " << options.matches << " seeds per setting, A " << PlayersText(options)
        << " B, seeds " << options.seed << " to "
        << options.seed + static_cast<std::uint64_t>(options.matches) - 1 << ", "
        << SidesText(options) << ", time limit " << Fixed(options.timeLimit, 0) << " s\n";
    if (options.series > 1) {
        out << "Each seed starts a series of " << options.series
            << " matches in a row; the figures below count them all.\n";
    }
    for (const FieldSet& f : options.sets) {
        std::ostringstream v;
        v << f.value;
        out << "Every setting plays with " << f.path << " = " << v.str() << ".\n";
    }
    out << "A wins: share of the decided matches, with its 95 % interval. Lengths in game "
           "seconds count every match, a timed-out one at the limit (\"≥\"). Idle: the longest "
           "stretch a side went without a launch; stalls: matches with one of "
        << Fixed(kStallSeconds, 0) << " s or more.\n\n";
    const std::vector<std::string> head = {
        "setting",     "A wins",      "95 % interval", "median s",     "p10 s",
        "p90 s",       "timeouts",    "idle median s", "idle max s",   "stalls",
        "side 1 wins", "side 2 wins", "death damage",  "energy damage"};
    std::vector<std::vector<std::string>> rows;
    for (const SettingSummary& s : summaries) {
        const float limit = options.timeLimit;
        rows.push_back({s.name, s.decided > 0 ? Percent(s.aWinRate) : "-",
                        Fixed(s.aWinLow * 100.0f, 0) + "–" + Fixed(s.aWinHigh * 100.0f, 0) + " %",
                        Length(s.median, limit), Length(s.p10, limit), Length(s.p90, limit),
                        std::to_string(s.timeLimited), Fixed(s.idleMedian, 1), Fixed(s.idleMax, 1),
                        std::to_string(s.stalls), std::to_string(s.side1Wins),
                        std::to_string(s.side2Wins), Percent(s.deathShare),
                        Percent(s.energyShare)});
    }
    WriteColumns(head, rows, out);
    if (options.series > 1) {
        WriteSeriesTable(options, summaries, out);
    }
}

// Gives the full count that a stopped run is measured against: 2 settings, 10 seeds, pairing and a
// series of 3 make 2 * 10 * 2 * 3 = 120.
std::size_t PlannedMatches(const LabOptions& options) {
    // No setting given plays the arena's own balance: one setting.
    const std::size_t settings = std::max<std::size_t>(1, options.settings.size());
    return settings * static_cast<std::size_t>(options.matches) * (options.paired ? 2u : 1u) *
           static_cast<std::size_t>(options.series);
}

// Writes the same summaries for programs, with rates and shares as fractions of 1 and not rounded
// as in the table.
void WriteLabJson(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                  std::ostream& out, const std::optional<LabStop>& stop) {
    using nlohmann::json;
    json doc;
    // First, so that a reader sees at once whether the figures are of the whole lab.
    doc["stopped"] = nullptr;
    if (stop.has_value()) {
        doc["stopped"] = {
            {"signal", stop->signal}, {"played", stop->played}, {"planned", stop->planned}};
    }
    doc["matches"] = options.matches;
    doc["seed"] = options.seed;
    doc["players"] = {options.players[0].Name(), options.players[1].Name()};
    doc["sides"] = options.paired ? "paired" : options.swap ? "swapped" : "plain";
    doc["timeLimit"] = options.timeLimit;
    doc["series"] = options.series;
    // Set up as an object so that a run without sets writes {} and not null. For a path given
    // twice the last value stays, which is also the one the arena ends up with.
    doc["sets"] = json::object();
    for (const FieldSet& f : options.sets) {
        doc["sets"][f.path] = f.value;
    }
    doc["settings"] = json::array();
    for (const SettingSummary& s : summaries) {
        json e;
        e["name"] = s.name;
        e["played"] = s.results.size();
        // With a and b both 0 the rate is 0.5 and the interval 0 to 1, so readers should look at
        // the counts first.
        e["aWins"] = {{"rate", s.aWinRate},
                      {"low", s.aWinLow},
                      {"high", s.aWinHigh},
                      {"a", s.aWins},
                      {"b", s.bWins}};
        // A length at the limit is a lower bound: the match went on at least that long.
        e["length"] = {{"median", s.median}, {"p10", s.p10}, {"p90", s.p90}};
        e["timeLimited"] = s.timeLimited;
        e["idle"] = {{"median", s.idleMedian}, {"max", s.idleMax}, {"stalls", s.stalls}};
        e["wins"] = {{"side1", s.side1Wins}, {"side2", s.side2Wins}};
        e["damageShare"] = {{"death", s.deathShare}, {"energy", s.energyShare}};
        e["rounds"] = json::array();
        for (const RoundSummary& r : s.rounds) {
            e["rounds"].push_back({{"played", r.played},
                                   {"aWins",
                                    {{"rate", r.aWinRate},
                                     {"low", r.aWinLow},
                                     {"high", r.aWinHigh},
                                     {"a", r.aWins},
                                     {"decided", r.decided}}},
                                   {"skillMedian", r.skillMedian},
                                   {"marginMean", r.marginMean}});
        }
        // The state each match ended in: the same seeds give the same list in every build.
        e["stateHashes"] = json::array();
        // Hashes keep the order of the results: match by match, and within a series by place. A
        // stop makes the list shorter, so two lists line up entry by entry only for complete runs.
        for (const MatchResult& r : s.results) {
            e["stateHashes"].push_back(host::HashHex(r.stateHash));
        }
        doc["settings"].push_back(std::move(e));
    }
    out << doc.dump(2) << '\n';
}

}  // namespace app
