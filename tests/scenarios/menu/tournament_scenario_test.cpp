// Whole tournaments across real scene loads: set up by clicks and typed names in the menu,
// every match played in the arena (one hit decides, set on the balance sliders before each
// match), the winner-video scene, and each return to the menu applying the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "scenarios/menu/arena_player.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "support/menu_run.hpp"

namespace menu_test {
namespace {

// What one tournament match left behind. A match that fails part way returns the record as far as
// it got, so `returns` is empty unless the menu came back.
struct MatchRecord {
    std::string banner;                // the arena's match-end banner
    std::vector<std::string> returns;  // the log lines of the menu scene that followed
};

// Presses the match button, plays the match so that `winner` wins, and runs on through the
// winner-video scene until the menu is back and has handled the return.
MatchRecord PlayTournamentMatch(MenuRun& run, Side winner) {
    // The quick balance is set while the menu is still up, because the sliders are copied into the
    // balance record when the intro clip ends.
    run.Click("Canvas/ButtonBalance");
    SetQuickBalance(run);
    run.Click(kBracket + "/ButtonMatch");
    MatchRecord record;
    // At 60 frames a second this allows ten seconds for the intro. ADD_FAILURE stands in for
    // ASSERT here and below, since gtest's ASSERT macros cannot be used in a function that returns
    // a value.
    if (!run.RunUntilScene(1, 60 * 10)) {
        ADD_FAILURE() << "the intro video did not load the arena";
        return record;
    }
    // The values on the sliders reached the arena.
    EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 1);
    ArenaPlayer player(run);
    if (!player.PlayMatch(winner)) {
        ADD_FAILURE() << "the match did not end; trace ends with " << run.trace.back();
        return record;
    }
    record.banner = player.banner;
    // The wait is longer than the others because it spans the rest of the arena scene and the
    // whole winner clip.
    if (!run.RunUntilScene(0, 60 * 20)) {
        ADD_FAILURE() << "the menu did not come back";
        return record;
    }
    // Taken after scene 0 has loaded and before its first step, so the arena's own log lines stay
    // out of `returns`.
    const std::size_t from = run.trace.size();
    run.Step();  // the new menu scene's components start
    record.returns = run.LogsFrom(from);
    return record;
}

// Matches whole lines, so a player count or place that differs by one digit is not found.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Reads all fifteen places: 0 to 7 for the first round, 8 to 11 for its winners, 12 and 13 for the
// next, 14 for the champion of eight. A place nobody holds reads as "".
std::vector<std::string> Bracket(const MenuRun& run) {
    std::vector<std::string> texts;
    for (int i = 0; i < 15; ++i) {
        texts.push_back(run.Text(BracketLabel(i)));
    }
    return texts;
}

TEST(TournamentScenario, FourPlayersPlayThreeMatchesInTheArenaAndTheChampionIsAnnounced) {
    MenuRun run;
    run.Run(2);
    SetUpTournament(run, {"Ann", "Bob", "Cid", "Dee"});
    ASSERT_TRUE(run.Shown(kBracket));

    const MatchRecord first = PlayTournamentMatch(run, Side::Player1);
    EXPECT_EQ(first.banner, "Game Over! Ann wins!");
    // Stops the test before front() is called on an empty vector, which would be undefined
    // behaviour.
    ASSERT_FALSE(first.returns.empty());
    EXPECT_EQ(first.returns.front(), "Load Text");
    EXPECT_TRUE(Contains(first.returns, "Player A: Ann : 0 : 0"));
    EXPECT_TRUE(Contains(first.returns, "Player B: Bob : 1 : 1"));
    // Bob is out, so four players become three. The round has a second match to come, hence no
    // "End Round" yet.
    EXPECT_TRUE(Contains(first.returns, "MatchNo: 1, CurrenPlayers.Count: 3"));
    EXPECT_FALSE(Contains(first.returns, "End Round"));
    EXPECT_TRUE(run.Shown(kBracket));
    // A winner's name moves on and leaves its old place blank, here from 0 to 8, while the loser's
    // name stays where it lost.
    EXPECT_EQ(run.Text(BracketLabel(0)), "");
    EXPECT_EQ(run.Text(BracketLabel(1)), "Bob");
    EXPECT_EQ(run.Text(BracketLabel(8)), "Ann");

    const MatchRecord second = PlayTournamentMatch(run, Side::Player2);
    EXPECT_EQ(second.banner, "Game Over! Dee wins!");
    EXPECT_TRUE(Contains(second.returns, "MatchNo: 2, CurrenPlayers.Count: 2"));
    EXPECT_TRUE(Contains(second.returns, "End Round"));
    EXPECT_EQ(run.Text(BracketLabel(9)), "Dee");

    // Marks where the final begins, since the earlier matches left their own "scene 0" lines in
    // the trace.
    const std::size_t finalFrom = run.trace.size();
    const MatchRecord final = PlayTournamentMatch(run, Side::Player2);
    EXPECT_EQ(final.banner, "Game Over! Dee wins!");
    // The first number is the bracket place, now 8 and 9. The second still gives the order of
    // entry, so Dee, entered fourth, remains 3. MatchNo counts within a round and is 1 again after
    // the final.
    EXPECT_TRUE(Contains(final.returns, "Player A: Ann : 8 : 0"));
    EXPECT_TRUE(Contains(final.returns, "Player B: Dee : 9 : 3"));
    EXPECT_TRUE(Contains(final.returns, "MatchNo: 1, CurrenPlayers.Count: 1"));
    EXPECT_TRUE(Contains(final.returns, "End Tournament"));
    // The losers stay at 1, 2 and 8, and Dee has moved from 3 through 9 to 12, the top place for
    // four players.
    EXPECT_EQ(Bracket(run), (std::vector<std::string>{"", "Bob", "Cid", "", "", "", "", "", "Ann",
                                                      "", "", "", "Dee", "", ""}));
    EXPECT_EQ(run.Text(kBracket + "/ChampionText"), "Dee wins the game!");
    EXPECT_FALSE(run.Get<host::Button>(kBracket + "/ButtonMatch").interactable);

    // The arena's fanfare came with the banner; the tournament's sounds with the announcement.
    const long menuBack = run.IndexOf("scene 0", finalFrom);
    // Must hold before the cast below, as a negative index would turn into a huge unsigned one.
    ASSERT_GE(menuBack, 0);
    EXPECT_GE(run.IndexOf("sound Fanfare", finalFrom), 0);
    EXPECT_LT(run.IndexOf("sound Fanfare", finalFrom), menuBack);
    const auto afterReturn = static_cast<std::size_t>(menuBack);
    EXPECT_EQ(run.FrameOf("sound Fanfare", afterReturn), run.FrameOf("log End Tournament"));

    // Four seconds outlast the announcement, after which the set-up is ready for a new tournament.
    run.Run(60 * 4);
    EXPECT_EQ(run.Text(kBracket + "/ChampionText"), "");
    EXPECT_TRUE(run.Get<host::Button>(kBracket + "/ButtonMatch").interactable);
    EXPECT_EQ(run.Text(kTournament + "/DescriptionText"), "How many players?");
    for (const char* panel : {"Shade", "PanelTournament", "PanelTournamentProgress", "PanelLegenda",
                              "PanelGame", "PanelBalance"}) {
        EXPECT_FALSE(run.At(std::string("Canvas/") + panel).ActiveSelf()) << panel;
    }
    EXPECT_FALSE(cauldron::ContainerWinner::Instance->tournament);

    // With the flag cleared, a single match afterwards ends with the plain banner.
    run.Click("Canvas/ButtonGame");
    run.Click("Canvas/ButtonBalance");
    SetQuickBalance(run);
    run.Click("Canvas/PanelGame/ButtonStart");
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 10));
    ArenaPlayer single(run);
    ASSERT_TRUE(single.PlayMatch(Side::Player2));
    EXPECT_EQ(single.banner, "Game Over! Player 2 wins!");
    // Unlike a tournament match, a single one stays in scene 2 until a button on the rematch
    // screen is pressed.
    ASSERT_TRUE(run.RunUntilScene(2, 60 * 10));
    for (int i = 0; i < 60 * 10 && !run.Shown("Canvas/AfterMatch"); ++i) {
        run.Step();
    }
    ASSERT_TRUE(run.Shown("Canvas/AfterMatch")) << "a single match ends on the rematch screen";
    run.Click("Canvas/AfterMatch/ButtonMenu");
    ASSERT_TRUE(run.RunUntilScene(0, 60 * 20));
    run.Run(2);
    EXPECT_FALSE(run.Shown(kBracket));
}

TEST(TournamentScenario, EightPlayersPlaySevenMatchesAndTheChampionEndsAtFourteen) {
    MenuRun run(7);
    run.Run(2);
    SetUpTournament(run, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"});
    // Player 1 of the match wins round one; player 2 wins every later match.
    const Side sides[7] = {Side::Player1, Side::Player1, Side::Player1, Side::Player1,
                           Side::Player2, Side::Player2, Side::Player2};
    // Round two pairs P1 with P3 and P5 with P7, and player 2 wins both. P3 then meets P7 in the
    // final, which player 2 wins again.
    const char* winners[7] = {"P1", "P3", "P5", "P7", "P3", "P7", "P7"};
    for (int m = 0; m < 7; ++m) {
        const MatchRecord r = PlayTournamentMatch(run, sides[m]);
        EXPECT_EQ(r.banner, std::string("Game Over! ") + winners[m] + " wins!") << "match " << m;
        // Rounds of four, two and one matches end at indexes 3, 5 and 6.
        EXPECT_EQ(Contains(r.returns, "End Round"), m == 3 || m == 5 || m == 6) << "match " << m;
    }
    // P1 and P5 lost in round two at 8 and 10, P3 lost the final at 12, and P7 passed through 11
    // and 13 to 14.
    EXPECT_EQ(Bracket(run), (std::vector<std::string>{"", "P2", "", "P4", "", "P6", "", "P8", "P1",
                                                      "", "P5", "", "P3", "", "P7"}));
    EXPECT_EQ(run.Text(kBracket + "/ChampionText"), "P7 wins the game!");
    run.Run(60 * 4);
    EXPECT_EQ(run.Text(kTournament + "/DescriptionText"), "How many players?");
    EXPECT_FALSE(cauldron::ContainerWinner::Instance->tournament);
    const auto& roster = *cauldron::ContainerPlayers::Instance;
    EXPECT_EQ(roster.player8Name, "P8");
    // P8 lost in round one, yet once the tournament is over its record is back in the game at its
    // starting place, with the name kept.
    EXPECT_EQ(roster.player8Position, 7);
    EXPECT_TRUE(roster.player8InTheGame);
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// Checks a fresh bracket of each size before any match is played.
TEST(BracketDisplay, ShowsThePlacesOfItsSizeAndNamesTheFirstPairing) {
    const struct {
        std::vector<std::string> names;
        std::vector<int> shown;  // bracket positions drawn
    } cases[] = {
        {{"Ann", "Bob", "Cid", "Dee"}, {0, 1, 2, 3, 8, 9, 12}},
        {{"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const auto& c : cases) {
        // A new run for each size, so no names or places carry over from the case before.
        MenuRun run;
        run.Run(2);
        SetUpTournament(run, c.names);
        ASSERT_TRUE(run.Shown(kBracket));
        std::vector<int> shown;
        for (int i = 0; i < 15; ++i) {
            if (run.Shown(BracketLabel(i))) {
                shown.push_back(i);
            }
        }
        EXPECT_EQ(shown, c.shown) << c.names.size() << " players";
        EXPECT_EQ(run.Text(kBracket + "/ButtonMatch/Text"), "Next match\nAnn vs Bob");
        // The pairing's places are marked, the others plain.
        for (const int i : c.shown) {
            // A blue part below 0.9 tells a marked plate from a plain one. The comparison works
            // both ways: places 0 and 1 must be marked and no other drawn place may be.
            const host::Color plate = run.Get<host::Image>(BracketLabel(i)).color;
            EXPECT_EQ(plate.b < 0.9f, i == 0 || i == 1) << "place " << i;
        }
    }
}

}  // namespace
}  // namespace menu_test
