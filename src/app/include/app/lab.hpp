#pragma once
// The balance lab: plays computer-against-computer matches without a window at full speed, each
// with its own seed, and sums up per balance setting how long matches last, which side wins,
// what the damage came from and how many ran into the time limit.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/lab_settings.hpp"
#include "shared/opponent_level.hpp"

namespace app {

/// What the lab plays.
struct LabOptions {
    std::vector<BalanceSetting> settings;  ///< compared in this order; empty plays the default
    int matches = 100;                     ///< matches per setting
    std::uint64_t seed = 1;                ///< match i of every setting plays seed + i
    std::array<cauldron::OpponentLevel, 2> levels{cauldron::OpponentLevel::normal,
                                                  cauldron::OpponentLevel::normal};  ///< sides 1, 2
    float timeLimit = 600.0f;  ///< game seconds after which a match is called off
    int jobs = 1;              ///< worker processes; the figures do not depend on it
};

/// How one match went.
struct MatchResult {
    float seconds = 0.0f;  ///< game seconds until the match ended (or the limit)
    int winner = 0;        ///< 1 or 2; 0 when the time limit ended it
    int deathDamage = 0;   ///< damage dealt by death hits, both sides
    int energyDamage = 0;  ///< damage dealt by energy strikes, both sides
    bool played = false;   ///< false for a match a stop signal kept from being played
};

/// One setting's figures.
struct SettingSummary {
    std::string name;
    std::vector<MatchResult> results;  ///< in seed order, of the matches played
    int decided = 0;                   ///< matches that ended with a winner
    float median = 0.0f;               ///< seconds, of the decided matches (0 when none)
    float p10 = 0.0f;                  ///< 10th percentile of those, seconds
    float p90 = 0.0f;                  ///< 90th percentile of those, seconds
    int side1Wins = 0;
    int side2Wins = 0;
    float deathShare = 0.0f;   ///< share of all damage dealt by death, 0–1
    float energyShare = 0.0f;  ///< share of all damage dealt by energy, 0–1
    int timeLimited = 0;       ///< matches the time limit ended
};

/// Plays one match of `setting` with `seed`.
MatchResult PlayLabMatch(const BalanceSetting& setting, const LabOptions& options,
                         std::uint64_t seed);
/// Sums up a setting's results.
SettingSummary Summarise(const std::string& name, std::vector<MatchResult> results);
/// Plays every setting of `options`.
std::vector<SettingSummary> RunLab(const LabOptions& options);
/// Writes the table a person reads.
void WriteLabTable(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                   std::ostream& out);
/// Writes the same figures as one JSON object, for tools.
void WriteLabJson(const LabOptions& options, const std::vector<SettingSummary>& summaries,
                  std::ostream& out);

}  // namespace app
