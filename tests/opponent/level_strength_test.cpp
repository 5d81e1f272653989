// What the levels are worth: each beats a side nobody plays, on either side of the arena;
// expert beats easy in most matches; two normal players win about as often as each other.

#include <gtest/gtest.h>

#include <optional>

#include "app/lab.hpp"
#include "opponent/arena_match.hpp"
#include "shared/opponent_level.hpp"

namespace {

using opponent_test::ArenaMatch;
using opponent_test::OpponentLevel;

struct PassiveCase {
    OpponentLevel level;
    bool asPlayerOne;
    float bound;  // game seconds within which every seed of the table is won
};

void PrintTo(const PassiveCase& c, std::ostream* os) {
    *os << host::NameOf<OpponentLevel>(cauldron::kLevelNames, c.level)
        << (c.asPlayerOne ? " as player 1" : " as player 2") << " within " << c.bound << " s";
}

class AgainstPassive : public ::testing::TestWithParam<PassiveCase> {};

TEST_P(AgainstPassive, WinsEverySeedOfTheTableWithinTheBound) {
    const PassiveCase c = GetParam();
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        ArenaMatch match(seed, c.asPlayerOne ? std::optional(c.level) : std::nullopt,
                         c.asPlayerOne ? std::nullopt : std::optional(c.level));
        ASSERT_TRUE(match.PlayFor(c.bound))
            << "seed " << seed << " undecided after " << c.bound << " s";
        EXPECT_EQ(match.Winner(), c.asPlayerOne ? 1 : 2) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AgainstPassive,
                         ::testing::Values(PassiveCase{OpponentLevel::normal, false, 150.0f},
                                           PassiveCase{OpponentLevel::normal, true, 150.0f},
                                           PassiveCase{OpponentLevel::hard, false, 150.0f}));

// A player who puts the phone down loses, and the match ends: the levels that win every seed
// above do so over forty seeds within five minutes (the longest takes about four).
TEST(AgainstNobody, EveryMatchOfFortySeedsEndsWithinFiveMinutes) {
    for (const PassiveCase c : {PassiveCase{OpponentLevel::normal, false, 300.0f},
                                PassiveCase{OpponentLevel::normal, true, 300.0f},
                                PassiveCase{OpponentLevel::hard, false, 300.0f}}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            ArenaMatch match(seed, c.asPlayerOne ? std::optional(c.level) : std::nullopt,
                             c.asPlayerOne ? std::nullopt : std::optional(c.level));
            ASSERT_TRUE(match.PlayFor(c.bound))
                << testing::PrintToString(c) << ": seed " << seed << " undecided";
            EXPECT_EQ(match.Winner(), c.asPlayerOne ? 1 : 2) << "seed " << seed;
        }
    }
}

// Easy mostly flings what lies near; some of it ends out of its reach in the passive half,
// where nobody takes it again, and a full arena spawns nothing, so not every match ends.
TEST(EasyAgainstPassive, WinsMostSeedsWithinTenMinutes) {
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        ArenaMatch match(seed, std::nullopt, OpponentLevel::easy);
        if (match.PlayFor(600.0f)) {
            EXPECT_EQ(match.Winner(), 2) << "seed " << seed;
            ++won;
        }
    }
    EXPECT_GE(won, 7);
}

app::MatchResult Play(OpponentLevel one, OpponentLevel two, std::uint64_t seed) {
    app::LabOptions o;
    o.players = {app::LabPlayer{one}, app::LabPlayer{two}};
    return app::PlayLabMatch(app::BalanceSetting{"default", {}, {}}, o, seed);
}

TEST(LevelAgainstLevel, ExpertBeatsEasyInMostOfFiftyMatches) {
    int hard = 0;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        // Expert plays player 1 in the odd seeds and player 2 in the even ones.
        const bool hardFirst = seed % 2 == 1;
        const app::MatchResult r = hardFirst
                                       ? Play(OpponentLevel::expert, OpponentLevel::easy, seed)
                                       : Play(OpponentLevel::easy, OpponentLevel::expert, seed);
        hard += r.winner == (hardFirst ? 1 : 2) ? 1 : 0;
    }
    EXPECT_GE(hard, 40);
}

TEST(LevelAgainstLevel, NormalAgainstNormalIsNearEvenOverAHundredMatchesWithSidesSwapped) {
    // One of the two players is followed: player 1 in the first fifty seeds, player 2 after.
    int followed = 0;
    int undecided = 0;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        const app::MatchResult r = Play(OpponentLevel::normal, OpponentLevel::normal, seed);
        undecided += r.winner == 0 ? 1 : 0;
        followed += r.winner == (seed <= 50 ? 1 : 2) ? 1 : 0;
    }
    EXPECT_GE(followed, 35);
    EXPECT_LE(followed, 65);
    EXPECT_LE(undecided, 5);
}

}  // namespace

namespace {

// An arena that spawns no earth fills with fire and water: no death can be made and, once it
// is full, nothing spawns. Every level still launches at least every ten seconds: it crafts air
// and energy to make room and feeds the energy for a strike.
TEST(StuckArena, NoLevelGoesTenSecondsWithoutALaunch) {
    for (const OpponentLevel level :
         {OpponentLevel::easy, OpponentLevel::normal, OpponentLevel::hard, OpponentLevel::expert}) {
        app::LabOptions o;
        o.settings = {app::ParseBalancePairs("SpawnStartEarth=0,SpawnRatioEarth=0", "test")};
        o.players = {app::LabPlayer{level}, app::LabPlayer{level}};
        o.matches = 12;
        o.timeLimit = 180.0f;
        o.jobs = 4;
        const app::SettingSummary s = app::RunLab(o).at(0);
        SCOPED_TRACE(cauldron::LevelName(level));
        EXPECT_EQ(s.stalls, 0) << "longest idle " << s.idleMax << " s";
        EXPECT_GT(s.energyShare, 0.0f);
    }
}

}  // namespace

namespace {

// The adaptive computer carries its place on the ladder through the run: after beating a side
// nobody plays it starts the next match lower, and within the match it eased off as it led.
TEST(Adaptive, AWinMovesItDownTheLadderForTheNextMatch) {
    ArenaMatch match(4, std::nullopt, OpponentLevel::adaptive);
    cauldron::ContainerOpponent::Instance->AdaptiveSkill = 2.0f;
    ASSERT_TRUE(match.PlayFor(300.0f));
    match.Step();
    EXPECT_EQ(match.Winner(), 2);
    EXPECT_LT(cauldron::ContainerOpponent::Instance->AdaptiveSkill, 2.0f - 0.25f);
    EXPECT_GE(cauldron::ContainerOpponent::Instance->AdaptiveSkill, cauldron::kBottomSkill);
}

}  // namespace
