#pragma once
// The balance lab: plays matches without a window at full speed, each with its own seed, between
// two players (A and B: the computer at a level, or a scripted person), and sums up per balance
// setting what a designer reads: how often A wins (with its confidence interval), how long
// matches last (timed-out matches counted at the limit), how long a side went without a launch,
// which side won and what the damage came from.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/lab_settings.hpp"
#include "shared/opponent_level.hpp"

namespace host {
struct SceneSpec;
}

namespace app {

/// One of the lab's two players: the computer at `level`, or a scripted person of `human`.
struct LabPlayer {
    cauldron::OpponentLevel level = cauldron::OpponentLevel::normal;
    cauldron::HumanProfile human = cauldron::HumanProfile::none;  ///< none: the computer plays
    /// "normal", or "casual (person)".
    std::string Name() const;
};

/// A stretch this long without a launch of one side counts as a stall, seconds.
inline constexpr float kStallSeconds = 10.0f;
/// Most matches one series plays (`LabOptions::series`).
inline constexpr int kMaxSeries = 20;

/// What the lab plays.
struct LabOptions {
    std::vector<BalanceSetting> settings;  ///< compared in this order; empty plays the default
    std::vector<FieldSet> sets;            ///< numbers of the arena every setting plays with
    int matches = 100;                     ///< seeds per setting
    std::uint64_t seed = 1;                ///< match i of every setting plays seed + i
    std::array<LabPlayer, 2> players;      ///< A, then B
    bool swap = false;         ///< A plays side 2 (right) and B side 1, instead of the other way
    bool paired = false;       ///< each seed is played twice, A on either side
    float timeLimit = 600.0f;  ///< game seconds after which a match is called off
    int jobs = 1;              ///< worker processes; the figures do not depend on it
    /// Matches each seed plays in a row, as one player's run of matches: the adaptive computer
    /// carries its place on the ladder from one to the next. Match k (from 0) of series i plays
    /// seed + i + k × matches, so the first matches are those of a plain run. 1: single matches.
    int series = 1;
    /// When set, the folder each match's touches go to as an input script,
    /// "<setting>-<seed>-side<A's side>.jsonl", that replays the match with two players'
    /// fingers: `--scene 1 --seed <seed> --input` it (with the setting's `--balance`).
    std::string recordDir;
};

/// How one match went.
struct MatchResult {
    float seconds = 0.0f;         ///< game seconds until the match ended (or the limit)
    int winner = 0;               ///< side 1 or 2; 0 when the time limit ended it
    int sideOfA = 1;              ///< the side player A played, 1 or 2
    int deathDamage = 0;          ///< damage dealt by death hits, both sides
    int energyDamage = 0;         ///< damage dealt by energy strikes, both sides
    float longestIdle = 0.0f;     ///< longest stretch one side went without a launch, seconds
    bool played = false;          ///< false for a match a stop signal kept from being played
    std::uint64_t stateHash = 0;  ///< `host::StateHash` when the match ended: equal in every build
    int margin = 0;               ///< the winner's lead in damage at the end (0 for a timeout)
    int round = 0;                ///< its place in its series, from 0
    /// The adaptive computer's place on the ladder (easy 0 … expert 3) at the match's start,
    /// and where the result moved it for the next match of the series.
    float skillBefore = 1.0f;
    float skillAfter = 1.0f;
    /// True when player A won.
    bool AWon() const { return winner != 0 && winner == sideOfA; }
};

/// The figures of one place in the lab's series: all the matches played k-th.
struct RoundSummary {
    int played = 0;
    int decided = 0;
    int aWins = 0;
    float aWinRate = 0.5f;     ///< A's share of the decided matches, 0–1 (0.5 when none)
    float aWinLow = 0.0f;      ///< lower end of its 95 % (Wilson) interval, 0–1
    float aWinHigh = 1.0f;     ///< upper end, 0–1
    float skillMedian = 1.0f;  ///< median place on the ladder the adaptive computer started at
    float marginMean = 0.0f;   ///< mean of the winner's lead in damage, decided matches
};

/// One setting's figures.
struct SettingSummary {
    std::string name;
    std::vector<MatchResult>
        results;      ///< of the matches played, by seed; with pairs, A on side 1 then 2
    int decided = 0;  ///< matches that ended with a winner
    int aWins = 0;
    int bWins = 0;
    float aWinRate = 0.0f;  ///< A's share of the decided matches, 0–1 (0.5 when none)
    float aWinLow = 0.0f;   ///< lower end of its 95 % (Wilson) interval, 0–1
    float aWinHigh = 1.0f;  ///< upper end, 0–1
    /// Length percentiles over every match, seconds; a timed-out match counts as the limit.
    float median = 0.0f;
    float p10 = 0.0f;
    float p90 = 0.0f;
    int timeLimited = 0;      ///< matches the time limit ended
    float idleMedian = 0.0f;  ///< median of the matches' longest idle stretch, seconds
    float idleMax = 0.0f;     ///< the longest idle stretch of any match, seconds
    int stalls = 0;           ///< matches with an idle stretch of `kStallSeconds` or more
    int side1Wins = 0;
    int side2Wins = 0;
    float deathShare = 0.0f;           ///< share of all damage dealt by death, 0–1
    float energyShare = 0.0f;          ///< share of all damage dealt by energy, 0–1
    std::vector<RoundSummary> rounds;  ///< by place in the series (one entry without series)
};

/// Plays one match of `arena` with `seed`, player A on side `sideOfA` (1 or 2), the adaptive
/// computer starting at ladder place `skill`; with a `recordAs` path, writes the match's
/// touches there as an input script. Throws `std::runtime_error` when that file cannot be
/// written.
MatchResult PlayLabMatch(const std::shared_ptr<const host::SceneSpec>& arena,
                         const LabOptions& options, std::uint64_t seed, int sideOfA,
                         const std::string& recordAs = "", float skill = 1.0f);
/// Plays one match of `setting` (its arena made for it) with `seed`, A on side 1. Throws
/// `LabSettingsError` for a bad setting.
MatchResult PlayLabMatch(const BalanceSetting& setting, const LabOptions& options,
                         std::uint64_t seed);
/// Sums up a setting's results; `timeLimit` is the length a timed-out match counts as.
SettingSummary Summarise(const std::string& name, std::vector<MatchResult> results,
                         float timeLimit);
/// Plays every setting of `options`. Throws `LabSettingsError`, before any match, for a setting
/// whose arena cannot be made.
std::vector<SettingSummary> RunLab(const LabOptions& options);
/// Writes the table a person reads.
void WriteLabTable(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                   std::ostream& out);
/// How a lab cut short by a signal ended.
struct LabStop {
    std::string signal;       ///< "SIGINT" or "SIGTERM"
    std::size_t played = 0;   ///< matches played, over every setting
    std::size_t planned = 0;  ///< matches the lab was to play (`PlannedMatches`)
};
/// Matches the lab of `options` plays over all its settings, when it runs to the end.
std::size_t PlannedMatches(const LabOptions& options);
/// Writes the same figures as one JSON object, for tools; its "stopped" is null for a lab that
/// ran to the end, otherwise {"signal", "played", "planned"} from `stop`.
void WriteLabJson(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                  std::ostream& out, const std::optional<LabStop>& stop = std::nullopt);

}  // namespace app
