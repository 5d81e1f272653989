// The balance lab: its table has a row per setting with A's win rate and its interval, the
// length percentiles (timed-out matches at the limit), the idle stretches, the wins of each side
// and the damage shares; the same seeds give the same figures on any number of workers; a
// paired mirror is even; bad settings are refused with where and what, before anything is
// played.

#include <gtest/gtest.h>
#include <sched.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_config.hpp"
#include "app/lab.hpp"
#include "app/lab_scene.hpp"
#include "app/lab_settings.hpp"
#include "app/lab_workers.hpp"
#include "backends/replay/headless_runner.hpp"
#include "backends/replay/input_script.hpp"
#include "host/core/state_hash.hpp"

namespace {

// Four seeds from 3 upwards and two settings: an empty list of pairs, which is named "default",
// and "Health=2", named after its text. What is not set here keeps the default of LabOptions,
// including the two normal players.
app::LabOptions SmallRun() {
    app::LabOptions o;
    o.matches = 4;
    o.seed = 3;
    o.settings = {app::ParseBalancePairs("", "test"), app::ParseBalancePairs("Health=2", "test")};
    return o;
}

// Each call plays the whole lab again, so comparing two tables compares the matches and not just
// the formatting.
std::string Table(const app::LabOptions& o) {
    std::ostringstream out;
    app::WriteLabTable(o, app::RunLab(o), out);
    return out.str();
}

TEST(Lab, TheTableHasARowPerSettingUnderTheColumnsAndTheSameSeedsGiveTheSameTable) {
    const app::LabOptions o = SmallRun();
    const std::string table = Table(o);
    for (const char* column : {"setting", "A wins", "95 % interval", "median s", "p10 s", "p90 s",
                               "timeouts", "idle median s", "idle max s", "stalls", "side 1 wins",
                               "side 2 wins", "death damage", "energy damage"}) {
        EXPECT_NE(table.find(column), std::string::npos) << column;
    }
    // The newline before and the space after tie the name to the start of a row, so the same word
    // elsewhere in the table does not count.
    EXPECT_NE(table.find("\ndefault "), std::string::npos);
    EXPECT_NE(table.find("\nHealth=2 "), std::string::npos);
    EXPECT_NE(table.find("4 seeds per setting, A normal against normal B, seeds 3 to 6, A on side "
                         "1 (left)"),
              std::string::npos)
        << table;
    EXPECT_EQ(Table(o), table);
}

TEST(Lab, FiguresAddUpOverTheMatchesAndTheJsonCarriesThem) {
    app::LabOptions o = SmallRun();
    const std::vector<app::SettingSummary> s = app::RunLab(o);
    ASSERT_EQ(s.size(), 2u);
    for (const app::SettingSummary& row : s) {
        // Without pairing a seed is one match, and a match ends in a win for side 1, a win for
        // side 2 or the time limit, so the three add up to 4.
        EXPECT_EQ(row.side1Wins + row.side2Wins + row.timeLimited, o.matches);
        // Timed-out matches have no winner and are left out of decided.
        EXPECT_EQ(row.aWins + row.bWins, row.decided);
        EXPECT_LE(row.aWinLow, row.aWinRate);
        EXPECT_LE(row.aWinRate, row.aWinHigh);
        EXPECT_LE(row.idleMedian, row.idleMax);
        EXPECT_LE(row.p10, row.median);
        EXPECT_LE(row.median, row.p90);
        // The two kinds of damage share the whole between them, so they add up to 1 but for float
        // rounding. With no decided match there is nothing to share and both must be 0.
        EXPECT_NEAR(row.deathShare + row.energyShare, row.decided > 0 ? 1.0f : 0.0f, 1e-4f);
    }
    // A match ends at the health, so the lower health ends no later on the same seeds.
    EXPECT_LE(s[1].median, s[0].median);
    std::ostringstream out;
    app::WriteLabJson(o, s, out);
    const nlohmann::json j = nlohmann::json::parse(out.str());
    // The key has to be there and hold null. It is looked up with contains first because
    // operator[] on a const json must not be given a missing key.
    EXPECT_TRUE(j.contains("stopped") && j["stopped"].is_null()) << "the lab ran to its end";
    EXPECT_EQ(j["matches"], 4);
    EXPECT_EQ(j["players"], nlohmann::json::array({"normal", "normal"}));
    EXPECT_EQ(j["settings"][1]["aWins"]["a"], s[1].aWins);
    EXPECT_EQ(j["settings"][1]["idle"]["stalls"], s[1].stalls);
    ASSERT_EQ(j["settings"].size(), 2u);
    EXPECT_EQ(j["settings"][1]["name"], "Health=2");
    EXPECT_EQ(j["settings"][1]["wins"]["side1"], s[1].side1Wins);
    // Read back as a float, since the parsed JSON holds a double and the summary a float.
    EXPECT_FLOAT_EQ(j["settings"][0]["length"]["median"].get<float>(), s[0].median);
    EXPECT_EQ(j["settings"][0]["timeLimited"], s[0].timeLimited);
    ASSERT_EQ(j["settings"][1]["stateHashes"].size(), 4u);
    // Index 3 is the last of seeds 3 to 6; the hashes stand in match order.
    EXPECT_EQ(j["settings"][1]["stateHashes"][3], host::HashHex(s[1].results[3].stateHash));
    EXPECT_NE(j["settings"][1]["stateHashes"][3], j["settings"][1]["stateHashes"][2])
        << "two matches that ended apart end in other states";
}

// Seeds 46 and 48 each have a frame where one hand's finger goes down while the other's,
// down longer, lets go: the replay must list the two as the match did.
TEST(Lab, ARecordedMatchReplaysWithTwoPlayersFingersToTheSameEnd) {
    const std::filesystem::path folder = std::filesystem::path(CC_TEST_OUT) / "app" / "record";
    // Scripts of an earlier run are removed, so the file found below was recorded by this one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    app::LabOptions o;
    o.recordDir = folder.string();
    for (const std::uint64_t seed : {44u, 46u, 48u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const app::MatchResult r =
            app::PlayLabMatch(app::BalanceSetting{"default", {}, {}}, o, seed);
        // The checks below look for a winning strike and a winner's clip, and a match that timed
        // out has neither.
        ASSERT_NE(r.winner, 0);
        const std::filesystem::path script =
            folder / ("default-" + std::to_string(seed) + "-side1.jsonl");
        ASSERT_TRUE(std::filesystem::exists(script));

        // No computer plays the replay: the recorded fingers alone bring the match to its end.
        const host::EngineConfig config = app::GameConfig(seed);
        // The replay runs 300 frames beyond the match, five seconds at 60 frames a second: the
        // four of the banner and one more for the clip to start. A match of 30 s is replayed for
        // 1800 + 300 = 2100 frames.
        backends::replay::RunOptions replay;
        replay.startScene = 1;
        replay.input = backends::replay::LoadInputScript(script.string());
        // Past the winner banner's four seconds, to the winner's clip.
        replay.frames = std::lround(r.seconds * 60.0f) + 300;
        // The checks below read nothing but the trace.
        replay.trace = true;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(backends::replay::RunHeadless(config, std::move(replay), out, err), 0)
            << err.str();
        const std::string trace = out.str();
        // The winning strike lands in the match's last frame.
        std::istringstream lines(trace);
        std::string line;
        std::string lastStrike;
        // Each strike overwrites the one before, so after the loop lastStrike holds the frame
        // number, the text before the first space, of the last line that logs either kind of
        // damage.
        while (std::getline(lines, line)) {
            if (line.ends_with(" log Death") || line.ends_with(" log Energy Damage")) {
                lastStrike = line.substr(0, line.find(' '));
            }
        }
        // Frames count from 0, so a match of 30 s, 1800 frames, ends in frame 1799. Rounding is
        // needed because seconds is a float and its product with 60 may fall just short of a whole
        // number.
        EXPECT_EQ(lastStrike, std::to_string(std::lround(r.seconds * 60.0f) - 1));
        EXPECT_NE(trace.find(r.winner == 1 ? " video Player1Wins" : " video Player2Wins"),
                  std::string::npos);
    }
}

TEST(Lab, WorkerProcessesGiveTheFiguresOfOneInMatchOrder) {
    app::LabOptions o = SmallRun();
    o.matches = 7;  // more matches than workers, and not a multiple of them
    // The reference run, with jobs left as SmallRun has it; only jobs differs in the second run.
    const std::vector<app::SettingSummary> one = app::RunLab(o);
    o.jobs = 3;
    const std::vector<app::SettingSummary> three = app::RunLab(o);
    ASSERT_EQ(three.size(), one.size());
    for (std::size_t s = 0; s < one.size(); ++s) {
        // Asserted, because the loop below uses the same index in both lists.
        ASSERT_EQ(three[s].results.size(), one[s].results.size());
        for (std::size_t i = 0; i < one[s].results.size(); ++i) {
            SCOPED_TRACE(std::to_string(s) + "/" + std::to_string(i));
            // Exact equality even for floats: a seed must play the same match in whichever process
            // it runs. Comparing by index also proves the order, since workers may finish their
            // matches in another order than they were given.
            EXPECT_EQ(three[s].results[i].seconds, one[s].results[i].seconds);
            EXPECT_EQ(three[s].results[i].winner, one[s].results[i].winner);
            EXPECT_EQ(three[s].results[i].deathDamage, one[s].results[i].deathDamage);
            EXPECT_EQ(three[s].results[i].stateHash, one[s].results[i].stateHash);
        }
    }
}

// On a shared machine (`taskset`, a container's CPU set) a worker per core of the machine would
// crowd onto the few cores the lab may use.
TEST(Lab, TheDefaultWorkersAreTheCoresThisProcessMayUse) {
    // The mask the process starts with, kept unchanged so that it can be put back after each
    // narrowing.
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(app::CoreCount(), CPU_COUNT(&all));
    // The allowed cores need not start at 0 or follow each other, so the narrow mask is built from
    // this list. With cores 4 to 7 allowed and n = 2 it holds 4 and 5.
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            allowed.push_back(cpu);
        }
    }
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}}) {
        // A machine that allows a single core cannot run the round with two.
        if (n > allowed.size()) {
            continue;
        }
        cpu_set_t few;
        CPU_ZERO(&few);
        for (std::size_t i = 0; i < n; ++i) {
            CPU_SET(allowed[i], &few);
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof few, &few), 0);
        // Expected rather than asserted, so that a wrong count still reaches the next line, which
        // restores the mask. Left narrow, it would hold for the next round and for later tests in
        // this process.
        EXPECT_EQ(app::CoreCount(), static_cast<int>(n));
        ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    }
}

TEST(Lab, AMatchThatRunsIntoTheTimeLimitHasNoWinnerAndCountsAtTheLimitInTheLengths) {
    app::LabOptions o;
    // Too short for this match to be decided, so it ends with winner 0 at exactly the limit.
    o.timeLimit = 2.0f;
    const app::MatchResult r = app::PlayLabMatch(app::BalanceSetting{"default", {}, {}}, o, 1);
    EXPECT_EQ(r.winner, 0);
    EXPECT_FLOAT_EQ(r.seconds, 2.0f);
    const app::SettingSummary s = app::Summarise("short", {r}, o.timeLimit);
    EXPECT_EQ(s.timeLimited, 1);
    EXPECT_EQ(s.decided, 0);
    // Three quick matches and two timed out: the median and p90 are the limit, and say so.
    app::MatchResult quick;
    // Built by hand: the length and the winner are enough for the figures checked here.
    quick.seconds = 1.0f;
    quick.winner = 1;
    // Given out of order to show that the lengths are sorted: 1, 1, 1, 2, 2. The middle one is 1
    // and the 90th percentile falls among the two that ran into the limit of 2.
    const app::SettingSummary mixed =
        app::Summarise("mixed", {quick, r, quick, r, quick}, o.timeLimit);
    EXPECT_FLOAT_EQ(mixed.median, 1.0f);
    EXPECT_FLOAT_EQ(mixed.p90, 2.0f);
    std::ostringstream out;
    app::WriteLabTable(o, {mixed}, out);
    // A percentile that lies at the limit is printed with ≥, because those matches were cut off
    // and would have lasted longer.
    EXPECT_NE(out.str().find("≥ 2"), std::string::npos) << out.str();
}

TEST(Lab, WithPairedSeedsEachSeedIsPlayedWithAOnEitherSideAndAMirrorIsEven) {
    app::LabOptions o;
    // Sixty seeds, each played twice because of paired, give the 120 results below.
    o.matches = 60;
    o.paired = true;
    o.jobs = 4;
    o.players = {app::LabPlayer{cauldron::OpponentLevel::normal},
                 app::LabPlayer{cauldron::OpponentLevel::normal}};
    const app::SettingSummary s = app::RunLab(o).at(0);
    ASSERT_EQ(s.results.size(), 120u);
    // The two matches of a seed stand next to each other: the even index has A on side 1, the odd
    // one after it has A on side 2.
    for (std::size_t i = 0; i < s.results.size(); ++i) {
        EXPECT_EQ(s.results[i].sideOfA, i % 2 == 0 ? 1 : 2) << i;
    }
    // The two matches of a seed are different matches: A keeps its own draws on the other side.
    int same = 0;
    for (std::size_t i = 0; i < s.results.size(); i += 2) {
        // Counts the seeds whose two matches lasted exactly as long. Some may agree, for instance
        // when both reach the time limit, so the bound below is half of the 60 seeds and not zero.
        same += s.results[i].seconds == s.results[i + 1].seconds ? 1 : 0;
    }
    EXPECT_LT(same, 30);
    // Enough decided matches for the interval to mean something. The rate itself need not be one
    // half; one half only has to lie within the interval.
    EXPECT_GT(s.decided, 100);
    EXPECT_LE(s.aWinLow, 0.5f);
    EXPECT_GE(s.aWinHigh, 0.5f);
}

// A series is one player's run of matches: each starts the adaptive computer where the one
// before left it, and against a beginner it walks down the ladder.
TEST(Lab, ASeriesCarriesTheAdaptivePlaceFromMatchToMatchAndItsFirstMatchesAreAPlainRun) {
    app::LabOptions o;
    // Eight seeds on both sides make 16 series, and with five matches in each 80 results.
    o.matches = 8;
    o.paired = true;
    o.jobs = 4;
    // A plays the sloppy human profile and stands for the beginner; B is the adaptive computer
    // whose place is followed.
    o.players = {app::LabPlayer{cauldron::OpponentLevel::normal, cauldron::HumanProfile::sloppy},
                 app::LabPlayer{cauldron::OpponentLevel::adaptive}};
    // Taken before series is set, with all other options equal, so its 16 matches can be compared
    // with the first match of each series.
    const app::SettingSummary plain = app::RunLab(o).at(0);
    o.series = 5;
    const app::SettingSummary s = app::RunLab(o).at(0);
    ASSERT_EQ(s.results.size(), 16u * 5u);
    ASSERT_EQ(s.rounds.size(), 5u);
    for (std::size_t series = 0; series < 16; ++series) {
        SCOPED_TRACE("series " + std::to_string(series));
        // Results lie series by series, five in a row: series 3 takes indices 15 to 19. The
        // pointer reaches the other four as first[1] to first[4].
        const app::MatchResult* first = &s.results[series * 5];
        EXPECT_EQ(first->stateHash, plain.results[series].stateHash);
        EXPECT_FLOAT_EQ(first->skillBefore, 1.0f);
        // Starts at 1 because each match is compared with the one before it. The side of A stays
        // the same through a series; only the adaptive place moves on.
        for (int k = 1; k < 5; ++k) {
            EXPECT_EQ(first[k].round, k);
            EXPECT_EQ(first[k].sideOfA, first->sideOfA);
            EXPECT_FLOAT_EQ(first[k].skillBefore, first[k - 1].skillAfter);
        }
    }
    // A round gathers the matches at the same place in all 16 series. Before the first one every
    // series stands at 1; after four matches the median must have dropped below one half.
    EXPECT_FLOAT_EQ(s.rounds[0].skillMedian, 1.0f);
    EXPECT_LT(s.rounds[4].skillMedian, 0.5f) << "it wins early and steps down for the beginner";
    std::ostringstream out;
    app::WriteLabTable(o, {s}, out);
    EXPECT_NE(out.str().find("By place in the series of 5 matches"), std::string::npos)
        << out.str();
}

TEST(LabSettings, APathSetsAnyNumberOfTheArenaAndABadOneSaysWhatIsWrong) {
    // One list takes both kinds of entry: a bare name goes to values, a path with an object and a
    // component goes to fields.
    const app::BalanceSetting s = app::ParseBalancePairs(
        "Health=2,Main Camera/MultipleTouch.launchSpeedFactor=4.5", "--balance");
    EXPECT_EQ(s.values.at("Health"), 2);
    ASSERT_EQ(s.fields.size(), 1u);
    EXPECT_EQ(s.fields[0].path, "Main Camera/MultipleTouch.launchSpeedFactor");
    EXPECT_EQ(s.fields[0].value, 4.5);
    // A faster slingshot on the same seeds gives other matches.
    app::LabOptions o;
    o.matches = 1;
    o.timeLimit = 20.0f;
    // Both matches use seed 3 and the same options, so only the setting can part them. The hash is
    // compared because the length and the winner could agree by chance, as when both run into the
    // 20 s.
    const app::MatchResult plain = app::PlayLabMatch(app::BalanceSetting{"a", {}, {}}, o, 3);
    const app::MatchResult faster = app::PlayLabMatch(s, o, 3);
    EXPECT_NE(plain.stateHash, faster.stateHash);
    struct Case {
        std::string set;
        std::string error;
    };
    // These fail on the text alone, before any scene is consulted. The number must fill everything
    // after the equals sign and fit a double, and the path must name an object before the slash.
    const Case cases[] = {
        {"Main Camera/MultipleTouch.launchSpeedFactor=fast",
         "--set: Main Camera/MultipleTouch.launchSpeedFactor takes a number, got \"fast\""},
        // Read alike in every build's library: no space, hex or infinity.
        {"Main Camera/MultipleTouch.launchSpeedFactor= 5",
         "--set: Main Camera/MultipleTouch.launchSpeedFactor takes a number, got \" 5\""},
        {"Main Camera/MultipleTouch.launchSpeedFactor=0x10",
         "--set: Main Camera/MultipleTouch.launchSpeedFactor takes a number, got \"0x10\""},
        {"Main Camera/MultipleTouch.launchSpeedFactor=1e999",
         "--set: Main Camera/MultipleTouch.launchSpeedFactor takes a number, got \"1e999\""},
        {"MultipleTouch.launchSpeedFactor=3",
         "--set: \"MultipleTouch.launchSpeedFactor=3\" is "
         "not Object/Component.field=value"},
    };
    for (const Case& c : cases) {
        try {
            app::ParseFieldSet(c.set, "--set");
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.set << " accepted";
        } catch (const app::LabSettingsError& e) {
            // With a start position of 0, rfind can match only at the beginning, so this tests for
            // a prefix and leaves the rest of the message free.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
    // These entries are well formed and get through ParseFieldSet; ArenaWith refuses them against
    // the real arena, by object, component, field, whole number and range. 1001 is one above the
    // largest start count. The "x" is the source name that each message begins with.
    const Case arena[] = {
        {"Nowhere/MultipleTouch.minDistance=1",
         "x: Nowhere/MultipleTouch.minDistance: the arena has no object \"Nowhere\" there"},
        {"Main Camera/ElementSpawner.x=1",
         "x: Main Camera/ElementSpawner.x: the object has no component \"ElementSpawner\""},
        {"Main Camera/MultipleTouch.bandColorP1=1",
         "x: Main Camera/MultipleTouch.bandColorP1: MultipleTouch has no number field "
         "\"bandColorP1\"; its number fields: startWidth, endWidth, launchSpeedFactor, "
         "minDistance"},
        {"Container/ContainerBalance.Health=2.5",
         "x: Container/ContainerBalance.Health takes a whole number"},
        {"Container/ContainerBalance.SpawnStartFire=1001",
         "x: Container/ContainerBalance.SpawnStartFire takes a whole number from -2147483648 to "
         "1000 (each start element is placed in the arena's first frame), got 1001"},
    };
    for (const Case& c : arena) {
        try {
            app::ArenaWith({app::ParseFieldSet(c.set, "--set")}, "x");
            ADD_FAILURE() << c.set << " accepted";
        } catch (const app::LabSettingsError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

TEST(LabSettings, ASettingsFileNamesItsSettingsAndItsValues) {
    // The text is passed in directly; "f.json" is only the name used in messages.
    const auto s = app::ParseBalanceFile(
        R"({"settings": [{"name": "long", "Health": 10, "MaxElements": 30}, {}]})", "f.json");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].name, "long");
    EXPECT_EQ(s[0].values.at("Health"), 10);
    EXPECT_EQ(s[0].values.at("MaxElements"), 30);
    // A setting without a name is named by its place counted from 1, while the error messages
    // count from 0, as in settings[0].
    EXPECT_EQ(s[1].name, "setting 2");
    EXPECT_TRUE(s[1].values.empty());
}

TEST(LabSettings, BadSettingsSayWhereAndWhat) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Some cases sit right at a limit. The object is level 1 and the first bracket, at column 14,
    // is level 2, so the eighth, at column 21, is level 9 and is refused there, long before the
    // other 99,992. The name has 61 characters, one too many. 18446744073709551615 is 2^64 - 1 and
    // must be reported as written, not wrapped to a negative number. The endless key is shortened
    // to 28 + 3 + 29 = 60 characters; the quoted copy shows 27 because its opening quote counts
    // too.
    const Case cases[] = {
        {R"({"settings": [)", "f.json: malformed JSON: "},
        {R"([])", "f.json: expected an object with a list \"settings\""},
        {R"({"settings": []})", "f.json: settings: the list is empty"},
        {R"({"settings": [], "matches": 3})", "f.json: matches: unknown entry"},
        {R"({"settings": [3]})", "f.json: settings[0]: expected an object, got 3"},
        {R"({"settings": [{}, {"MaxElements": "five"}]})",
         "f.json: settings[1].MaxElements: expected a whole number from -2147483648 to 2147483647, "
         "got \"five\""},
        {R"({"settings": [{"Health": -1}]})",
         "f.json: settings[0].Health: expected a whole number from 0 to 1000000000 (damage is "
         "counted in 32 bits), got -1"},
        {R"({"settings": [{"Lives": 3}]})",
         "f.json: settings[0].Lives: unknown balance field \"Lives\""},
        {R"({"settings": [{"name": 7}]})",
         "f.json: settings[0].name: expected a text of 1 to 60 characters, got 7"},
        {"4e800", "f.json: malformed JSON: line 1, column 1: number overflow parsing '4e800'"},
        {"{\"settings\": " + std::string(100000, '['),
         "f.json: malformed JSON: line 1, column 21: nested more than 8 levels deep"},
        {R"({"settings": [{"Health": 5, "Health": 1000000}]})",
         "f.json: line 1, column 29: \"Health\" is given twice in one object"},
        {R"({"settings": [{"MaxElements": 18446744073709551615}]})",
         "f.json: settings[0].MaxElements: expected a whole number from -2147483648 to 2147483647, "
         "got "
         "18446744073709551615"},
        {R"({"settings": [{"name": ")" + std::string(61, 'n') + R"("}]})",
         "f.json: settings[0].name: expected a text of 1 to 60 characters, got \"nnnnn"},
        {R"({"settings": [{")" + std::string(100000, 'L') + R"(": 1}]})",
         "f.json: settings[0]." + std::string(28, 'L') + "..." + std::string(29, 'L') +
             ": unknown balance field \"" + std::string(27, 'L')},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters, since two of the texts are over 100,000 long.
        SCOPED_TRACE(c.text.substr(0, 80));
        try {
            app::ParseBalanceFile(c.text, "f.json");
            ADD_FAILURE() << "accepted";
        } catch (const app::LabSettingsError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
            // However long the input is, the message stays short enough to read.
            EXPECT_LE(std::string(e.what()).size(), 300u);
        }
    }
    // A name without a value, a name given twice and a file that cannot be opened all throw the
    // same error type, so a caller needs one handler for bad settings.
    EXPECT_THROW(app::ParseBalancePairs("Health", "--balance"), app::LabSettingsError);
    EXPECT_THROW(app::ParseBalancePairs("Health=3,Health=4", "--balance"), app::LabSettingsError);
    EXPECT_THROW(app::LoadBalanceFile("/no/such/lab.json"), app::LabSettingsError);
}

}  // namespace
