// The progression on the real menu scene, with each match's result written into the winner
// record and the menu scene loaded again (tournament_fixture.hpp): pairings, the roster
// record, return handling, rounds, the champion and the reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/ui/button.hpp"
#include "tournament/progress_access.hpp"
#include "tournament/tournament_fixture.hpp"

namespace {

using cauldron::ContainerPlayers;
using cauldron::ManagerTournamentProgress;
using cauldron::TournamentProgressAccess;
using menu_test::BracketLabel;
using menu_test::kBracket;
using menu_test::MenuRun;
using tournament_test::Bracket;
using tournament_test::PlayMatch;
using tournament_test::Winner;

const std::vector<std::string> kFour = {"Ann", "Bob", "Cid", "Dee"};
const std::vector<std::string> kEight = {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};

// Runs one frame and enters the names, which leaves the bracket open with the first pair waiting
// to be requested.
struct Progression : ::testing::Test {
    MenuRun run;
    void Start(const std::vector<std::string>& names) {
        run.Run(1);
        menu_test::SetUpTournament(run, names);
    }
    // Looked up anew on each call because every load of the menu scene brings a new progression. A
    // reference taken before PlayMatch must not be used after it, whereas the roster record stays
    // the same object.
    ManagerTournamentProgress& Progress() const { return *ManagerTournamentProgress::Instance; }
    ContainerPlayers& Roster() const { return *ContainerPlayers::Instance; }
    bool Flag() const { return cauldron::ContainerWinner::Instance->tournament; }
};

TEST_F(Progression, TheFirstBracketShowsTheNamesInOrderOfEntry) {
    Start(kFour);
    // Four names take labels 0 to 3. The other eleven of the fifteen are compared as well and must
    // be empty.
    std::vector<std::string> expected(15, "");
    std::copy(kFour.begin(), kFour.end(), expected.begin());
    EXPECT_EQ(Bracket(run), expected);
}

// A request pairs the places matchNo and matchNo + 1 of those still in, so the first one takes
// places 0 and 1. It copies the pair and the whole roster into the record, since only that record
// is there to be read after the load.
TEST_F(Progression, AMatchRequestWritesThePairingTheRosterAndTheFlag) {
    Start(kFour);
    run.Click(kBracket + "/ButtonMatch");
    const ContainerPlayers& r = Roster();
    EXPECT_EQ(r.playerAName, "Ann");
    EXPECT_EQ(r.playerATextPos, 0);
    EXPECT_EQ(r.playerAListPos, 0);
    EXPECT_EQ(r.playerBName, "Bob");
    EXPECT_EQ(r.playerBTextPos, 1);
    EXPECT_EQ(r.playerBListPos, 1);
    EXPECT_EQ(r.matchNo, 0);
    EXPECT_EQ(r.playerAmount, 4);
    EXPECT_EQ(
        (std::vector<std::string>{r.player1Name, r.player2Name, r.player3Name, r.player4Name}),
        kFour);
    EXPECT_TRUE(r.player1InTheGame && r.player2InTheGame && r.player3InTheGame &&
                r.player4InTheGame);
    EXPECT_TRUE(Flag());
    EXPECT_EQ(run.Count("video", "Intro"), 1);
}

TEST_F(Progression, AReturnLogsItsStepsInOrderAndMovesTheWinnerUp) {
    Start(kFour);
    run.Click(kBracket + "/ButtonMatch");
    cauldron::ContainerWinner::Instance->winner = Winner::PlayerA;
    // The steps of PlayMatch are written out here so that the trace is cut after the request, and
    // the list below holds the lines of the return alone.
    const std::size_t from = run.trace.size();
    run.engine.LoadSceneNow(0);
    run.Run(1);
    // The order matters: the winner is moved and the loser removed before the labels are found and
    // filled, or they would show the old places. The two lists give each name with its text
    // position, first the three still in, then all four entered, where Bob keeps his 1.
    EXPECT_EQ(run.LogsFrom(from), (std::vector<std::string>{
                                      "Load Text",
                                      "Player A: Ann : 0 : 0",
                                      "Player B: Bob : 1 : 1",
                                      "",
                                      "",
                                      "Ann",
                                      "",
                                      "",
                                      "Ann : 8, Cid : 2, Dee : 3, ",
                                      "Ann : 8, Bob : 1, Cid : 2, Dee : 3, ",
                                      "MatchNo: 1, CurrenPlayers.Count: 3",
                                      "Find Text",
                                      "Fill Text",
                                  }));
    EXPECT_TRUE(run.Shown(kBracket));
    EXPECT_TRUE(run.Shown("Canvas/Shade"));
    // Label 0 is empty, the loser stays at 1, the winner shows at 8.
    EXPECT_EQ(run.Text(BracketLabel(0)), "");
    EXPECT_EQ(run.Text(BracketLabel(1)), "Bob");
    EXPECT_EQ(run.Text(BracketLabel(8)), "Ann");
    // Bob's list position 1 is slot 2 of the record. Ann goes from 0 to 8, the place NewPosition
    // gives for both 0 and 1.
    EXPECT_FALSE(Roster().player2InTheGame);
    EXPECT_EQ(Roster().player1Position, 8);
}

// The mirror case: Bob starts at 1 and reaches the same label 8, while Ann stays at 0 as the
// loser.
TEST_F(Progression, AWinOfPlayerBRemovesPlayerA) {
    Start(kFour);
    PlayMatch(run, Winner::PlayerB);
    EXPECT_FALSE(Roster().player1InTheGame);
    EXPECT_TRUE(Roster().player2InTheGame);
    EXPECT_EQ(Roster().player2Position, 8);
    EXPECT_EQ(run.Text(BracketLabel(0)), "Ann");
    EXPECT_EQ(run.Text(BracketLabel(8)), "Bob");
}

TEST_F(Progression, TheFirstRoundOfFourEndsAfterTwoMatches) {
    Start(kFour);
    PlayMatch(run, Winner::PlayerA);
    const std::size_t from = run.trace.size();
    PlayMatch(run, Winner::PlayerA);
    const auto logs = run.LogsFrom(from);
    const auto line = std::find(logs.begin(), logs.end(), "MatchNo: 2, CurrenPlayers.Count: 2");
    // Both checks stop the test before an iterator at the end could be dereferenced.
    ASSERT_NE(line, logs.end());
    ASSERT_NE(line + 1, logs.end());
    EXPECT_EQ(*(line + 1), "End Round");
    // The final pairs the two winners at 8 and 9.
    run.Click(kBracket + "/ButtonMatch");
    // The new round counts its matches from 0 again, so the final takes places 0 and 1 of the two
    // left. Ann came from 0 to 8 and Cid from 2 to 9.
    EXPECT_EQ(Roster().playerAName, "Ann");
    EXPECT_EQ(Roster().playerATextPos, 8);
    EXPECT_EQ(Roster().playerBName, "Cid");
    EXPECT_EQ(Roster().playerBTextPos, 9);
}

// Without a winner the list keeps its four entries, yet matchNo still goes from 0 to 1. The next
// pair is therefore places 1 and 2, Bob and Cid, where a win would have shortened the list and led
// to Cid and Dee.
TEST_F(Progression, AReturnWithoutAWinnerMovesNobodyAndShiftsThePairing) {
    Start(kFour);
    const std::size_t from = run.trace.size();
    PlayMatch(run, Winner::None);
    const auto logs = run.LogsFrom(from);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "PROBLEEM DE WINNER WORDT NIET DOORGEGEVEN"),
              logs.end());
    EXPECT_NE(std::find(logs.begin(), logs.end(), "MatchNo: 1, CurrenPlayers.Count: 4"),
              logs.end());
    EXPECT_EQ(Bracket(run)[0], "Ann");
    EXPECT_EQ(Bracket(run)[1], "Bob");
    EXPECT_EQ(Bracket(run)[8], "");
    run.Click(kBracket + "/ButtonMatch");
    EXPECT_EQ(Roster().playerAName, "Bob");
    EXPECT_EQ(Roster().playerBName, "Cid");
}

TEST_F(Progression, AResultComingBackASecondTimeMovesNobody) {
    Start(kFour);
    PlayMatch(run, Winner::PlayerA);  // Ann beats Bob: Ann at 8
    // A single match played while the tournament waits returns with the same pairing.
    cauldron::ContainerWinner::Instance->winner = Winner::PlayerA;
    const std::size_t from = run.trace.size();
    run.engine.LoadSceneNow(0);
    run.Run(1);
    const auto logs = run.LogsFrom(from);
    EXPECT_NE(std::find(logs.begin(), logs.end(),
                        "Result already applied: Ann against Bob was decided before, the bracket "
                        "stays as it is"),
              logs.end());
    EXPECT_EQ(Roster().player1Position, 8);
    EXPECT_EQ(run.Text(BracketLabel(8)), "Ann");
    // Applying the result twice would carry Ann from 8 on to 12, so label 12 has to be empty.
    EXPECT_EQ(run.Text(BracketLabel(12)), "");
    // The next match is still the second pair of the round.
    run.Click(kBracket + "/ButtonMatch");
    // matchNo has stayed at 1 too: among Ann, Cid and Dee, places 1 and 2 are the pair still to
    // play.
    EXPECT_EQ(Roster().playerAName, "Cid");
    EXPECT_EQ(Roster().playerBName, "Dee");
}

TEST_F(Progression, AMatchLeftBeforeItsEndTakesThePreviousResultForTheCurrentPair) {
    Start(kFour);
    PlayMatch(run, Winner::PlayerB);  // Bob beats Ann
    // Cid–Dee is left through the arena's quit button: the record still says player B won.
    run.Click(kBracket + "/ButtonMatch");
    // The winner record is left as it was, so the return reads player B again and applies it to
    // the pair just requested. Dee goes from 3 to 9 and Cid, in slot 3, is out.
    run.engine.LoadSceneNow(0);
    run.Run(1);
    EXPECT_EQ(run.Text(BracketLabel(9)), "Dee");
    EXPECT_FALSE(Roster().player3InTheGame);
}

TEST_F(Progression, AMatchRequestWithoutASecondParticipantOnlySaysWhy) {
    Start(kFour);
    // After a return without a winner and a win, the round's last request finds one entry.
    PlayMatch(run, Winner::None);     // Ann–Bob: nobody moves, matchNo 1
    PlayMatch(run, Winner::PlayerA);  // Bob beats Cid: Ann, Bob, Dee left, matchNo 2
    ASSERT_EQ(Progress().currentPlayers->size(), 3u);
    // Taken before the click, to show that a request without a full pair leaves the pairing in the
    // record as it was and starts no intro.
    const std::string aName = Roster().playerAName;
    const int intros = run.Count("video", "Intro");
    const std::size_t from = run.trace.size();
    run.Click(kBracket + "/ButtonMatch");
    const auto logs = run.LogsFrom(from);
    ASSERT_EQ(logs.size(), 1u);
    // matchNo 2 asks for places 2 and 3, but the three left fill places 0 to 2. Dee is at 2 and
    // has no opponent.
    EXPECT_EQ(logs[0],
              "No match to start: the pairing needs participants at places 2 and 3 of the 3 "
              "still in the tournament");
    EXPECT_EQ(run.Count("video", "Intro"), intros);
    EXPECT_EQ(Roster().playerAName, aName);
    EXPECT_TRUE(run.Shown(kBracket));
}

TEST_F(Progression, RosterSlotsOutsideZeroToSevenAreLeftAlone) {
    Start(kFour);
    ContainerPlayers& r = Roster();
    // Gives every slot a known start, since a tournament of four says nothing about slots 5 to 8.
    // The tables of member pointers let a loop reach the numbered fields by index.
    for (std::size_t k = 0; k < ContainerPlayers::kSlots; ++k) {
        r.*ContainerPlayers::kSlotInTheGame[k] = true;
        r.*ContainerPlayers::kSlotPosition[k] = static_cast<int>(k);
    }
    // The values include both neighbours of the valid range, -1 and 8. Position 13 differs from
    // every starting value, 0 to 7, so a stray write would show.
    for (const int outside : {-1, 8, 9, 100, -100}) {
        TournamentProgressAccess::RemovePlayerFromContainer(Progress(), outside);
        TournamentProgressAccess::UpdatePlayerTextPosition(Progress(), outside, 13);
    }
    for (std::size_t k = 0; k < ContainerPlayers::kSlots; ++k) {
        EXPECT_TRUE(r.*ContainerPlayers::kSlotInTheGame[k]) << k;
        EXPECT_EQ(r.*ContainerPlayers::kSlotPosition[k], static_cast<int>(k)) << k;
    }
    // Every valid list position changes exactly the slot of the same index. The new positions, 8
    // to 15, cannot be mistaken for the old ones.
    for (int lp = 0; lp < 8; ++lp) {
        TournamentProgressAccess::RemovePlayerFromContainer(Progress(), lp);
        TournamentProgressAccess::UpdatePlayerTextPosition(Progress(), lp, 8 + lp);
        const auto k = static_cast<std::size_t>(lp);
        EXPECT_FALSE(r.*ContainerPlayers::kSlotInTheGame[k]) << lp;
        EXPECT_EQ(r.*ContainerPlayers::kSlotPosition[k], 8 + lp) << lp;
    }
}

// Each request writes the roster into the record again. Bob has been through two requests since he
// went out and Dee through one, and neither may come back into the game that way.
TEST_F(Progression, AClearedFlagIsNeverSetAgainByAMatchRequest) {
    Start(kFour);
    PlayMatch(run, Winner::PlayerA);  // Bob out
    PlayMatch(run, Winner::PlayerA);  // Dee out
    run.Click(kBracket + "/ButtonMatch");
    EXPECT_FALSE(Roster().player2InTheGame);
    EXPECT_FALSE(Roster().player4InTheGame);
    EXPECT_TRUE(Roster().player1InTheGame);
    EXPECT_TRUE(Roster().player3InTheGame);
}

TEST_F(Progression, AFourPlayerTournamentEndsAfterThreeMatchesAndResetsFourSecondsLater) {
    Start(kFour);
    PlayMatch(run, Winner::PlayerA);  // Ann beats Bob
    PlayMatch(run, Winner::PlayerB);  // Dee beats Cid
    const std::size_t from = run.trace.size();
    PlayMatch(run, Winner::PlayerB);  // Dee beats Ann
    const auto logs = run.LogsFrom(from);
    // Only the end of the log is compared, as the steps of a return have their own test. The
    // labels are found and filled twice: once for the return and once more when the tournament
    // ends.
    const std::vector<std::string> tail = {"MatchNo: 1, CurrenPlayers.Count: 1",
                                           "End Round",
                                           "Find Text",
                                           "Fill Text",
                                           "End Tournament",
                                           "Find Text",
                                           "Fill Text"};
    ASSERT_GE(logs.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(logs.end() - static_cast<long>(tail.size()), logs.end()),
              tail);
    // Ann went from 0 to 8 and stays there as the losing finalist. Dee went from 3 to 9 and then
    // to 12, so labels 3 and 9 are empty again.
    EXPECT_EQ(Bracket(run), (std::vector<std::string>{"", "Bob", "Cid", "", "", "", "", "", "Ann",
                                                      "", "", "", "Dee", "", ""}));
    EXPECT_EQ(run.Text(kBracket + "/ChampionText"), "Dee wins the game!");
    auto& button = run.Get<host::Button>(kBracket + "/ButtonMatch");
    EXPECT_FALSE(button.interactable);
    // The fanfare sounds in the frame of the announcement.
    const auto frameOf = [&](const std::string& text) {
        const auto it =
            std::find_if(run.trace.begin() + static_cast<long>(from), run.trace.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
        return it == run.trace.end() ? -1L : std::stol(*it);
    };
    // Without this check two missing lines would compare equal at -1 and the next one would pass.
    EXPECT_NE(frameOf("log End Tournament"), -1L);
    EXPECT_EQ(frameOf("sound Fanfare"), frameOf("log End Tournament"));
    EXPECT_EQ(frameOf("log End Tournament"), run.engine.Frame() - 1);

    // At 60 frames a second the four seconds are 240 frames: after 239 the champion must still be
    // shown, and the next frame resets.
    run.Run(239);
    EXPECT_EQ(run.Text(kBracket + "/ChampionText"), "Dee wins the game!");
    run.Run(1);  // four seconds
    EXPECT_EQ(run.Text(kBracket + "/ChampionText"), "");
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(run.Text(menu_test::kTournament + "/DescriptionText"), "How many players?");
    for (const char* panel : {"Shade", "PanelTournament", "PanelTournamentProgress", "PanelLegenda",
                              "PanelGame", "PanelBalance"}) {
        EXPECT_FALSE(run.At(std::string("Canvas/") + panel).ActiveSelf()) << panel;
    }
    EXPECT_FALSE(Flag());
    EXPECT_TRUE(Progress().beginPlayers->empty());
    EXPECT_EQ(Progress().playerAmount, 0);
    const ContainerPlayers& r = Roster();
    // The reset puts all eight slots back to their own index and in the game, not just the four
    // that played. The names stay in the record, so a name there does not mean that a tournament
    // is running.
    for (std::size_t k = 0; k < ContainerPlayers::kSlots; ++k) {
        EXPECT_EQ(r.*ContainerPlayers::kSlotPosition[k], static_cast<int>(k)) << k;
        EXPECT_TRUE(r.*ContainerPlayers::kSlotInTheGame[k]) << k;
    }
    EXPECT_EQ(r.player1Name, "Ann");
    EXPECT_EQ(r.player4Name, "Dee");
}

TEST_F(Progression, AnEightPlayerTournamentTakesSevenMatchesAndEndsAtFourteen) {
    Start(kEight);
    // Player A wins the first round, player B every later match.
    const Winner results[7] = {Winner::PlayerA, Winner::PlayerA, Winner::PlayerA, Winner::PlayerA,
                               Winner::PlayerB, Winner::PlayerB, Winner::PlayerB};
    // Four, two and one matches make seven. P1, P3, P5 and P7 reach 8 to 11, P3 and P7 then go to
    // 12 and 13, and P7 ends at 14. The champion text must be empty before each match, so an early
    // end is caught where it happens.
    for (int m = 0; m < 7; ++m) {
        ASSERT_EQ(run.Text(kBracket + "/ChampionText"), "") << "match " << m;
        PlayMatch(run, results[m]);
    }
    // P1 P3 P5 P7 win round one; P3 and P7 round two; P7 the final.
    EXPECT_EQ(Bracket(run), (std::vector<std::string>{"", "P2", "", "P4", "", "P6", "", "P8", "P1",
                                                      "", "P5", "", "P3", "", "P7"}));
    EXPECT_EQ(run.Text(kBracket + "/ChampionText"), "P7 wins the game!");
    EXPECT_EQ(run.Count("log", "End Round"), 3);
    EXPECT_EQ(run.Count("log", "End Tournament"), 1);
}

TEST_F(Progression, FourPlayersLeaveTheSlotsOfAnEarlierEightPlayerTournamentAlone) {
    Start(kFour);
    // Written after the set-up, with values that neither a set-up nor a reset would give, so any
    // write to these slots shows.
    Roster().player5Name = "Old";
    Roster().player6Position = 11;
    Roster().player7InTheGame = false;
    PlayMatch(run, Winner::PlayerA);
    run.Click(kBracket + "/ButtonMatch");
    EXPECT_EQ(Roster().player5Name, "Old");
    EXPECT_EQ(Roster().player6Position, 11);
    EXPECT_FALSE(Roster().player7InTheGame);
    // The old name in slot 5 must not return as a fifth participant when the list is built again
    // after the load.
    EXPECT_EQ(Progress().beginPlayers->size(), 4u);
}

// The set-up has already looked the labels up once. If each lookup added to the list instead of
// replacing it, these two calls would bring it to 45.
TEST_F(Progression, LookingTheLabelsUpTwiceKeepsFifteen) {
    Start(kFour);
    TournamentProgressAccess::FindText(Progress());
    TournamentProgressAccess::FindText(Progress());
    EXPECT_EQ(Progress().textList.size(), 15u);
    EXPECT_EQ(run.Text(BracketLabel(3)), "Dee");
}

TEST_F(Progression, WithoutParticipantsTheLabelsKeepTheirTexts) {
    run.Run(1);
    ManagerTournamentProgress& p = Progress();
    // Has to come first, as it fills the textList that the loop below writes to.
    TournamentProgressAccess::FindText(p);
    for (auto& label : p.textList) {
        label->SetText("kept");
    }
    // With nobody entered this must return before it touches a label. Clearing them first would
    // wipe all fifteen texts.
    TournamentProgressAccess::FillText(p);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(run.Text(BracketLabel(i)), "kept") << i;
    }
}

// Not even "Load Text" may appear: with no tournament running, the start of the menu scene must
// not take the path of a return.
TEST_F(Progression, AMenuWithoutATournamentLeavesTheBracketAlone) {
    run.Run(2);
    EXPECT_FALSE(run.Shown(kBracket));
    EXPECT_TRUE(run.LogsFrom(0).empty());
}

}  // namespace
