// The set-up panel: the size choice, the prompts, which typed names are taken, the refusals
// and the ready names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/input_field.hpp"
#include "shared/container_players.hpp"
#include "support/menu_run.hpp"
#include "tournament/manager_tournament.hpp"
#include "tournament/manager_tournament_progress.hpp"

namespace {

using cauldron::ManagerTournament;
using cauldron::ManagerTournamentProgress;
using menu_test::kBracket;
using menu_test::kNameInput;
using menu_test::kTournament;
using menu_test::MenuRun;

// The test reads the prompt and the refusal apart because a refused name changes only the second:
// the prompt goes on asking for the same player.
const std::string kPrompt = kTournament + "/DescriptionText";
const std::string kRefusal = kNameInput + "/RefusalText";

// Reads the names from the progression's own list, so a test sees what was stored and in which
// order, whatever the labels show. The instance is dereferenced without a check, so the menu scene
// must have run before this is called.
std::vector<std::string> EnteredNames() {
    std::vector<std::string> names;
    for (const auto& p : *ManagerTournamentProgress::Instance->beginPlayers) {
        names.push_back(p->Name);
    }
    return names;
}

// Each test gets its own MenuRun and starts with the set-up panel open and no size chosen. A test
// therefore picks four or eight first, because the name input is inactive until then.
struct NameEntry : ::testing::Test {
    MenuRun run;
    void SetUp() override {
        run.Run(1);
        run.Click("Canvas/ButtonTournament");
    }
    void ChooseFour() { run.Click(kTournament + "/ButtonFour"); }
    void ChooseEight() { run.Click(kTournament + "/ButtonEight"); }
};

TEST_F(NameEntry, TheSceneStartsInTheSizeChoice) {
    EXPECT_EQ(run.Text(kPrompt), "How many players?");
    EXPECT_TRUE(run.Shown(kTournament + "/ButtonFour"));
    EXPECT_TRUE(run.Shown(kTournament + "/ButtonEight"));
    EXPECT_FALSE(run.At(kNameInput).ActiveSelf());
}

// The size is held twice, by the progression and by the roster record, and both must agree: the
// record is the one that outlives a scene load.
TEST_F(NameEntry, TheSizeButtonsSetTheSizeAndAskForTheFirstName) {
    ChooseEight();
    EXPECT_EQ(ManagerTournamentProgress::Instance->playerAmount, 8);
    EXPECT_EQ(cauldron::ContainerPlayers::Instance->playerAmount, 8);
    EXPECT_EQ(run.Text(kPrompt), "Enter player 1's unique name:");
    EXPECT_FALSE(run.At(kTournament + "/ButtonFour").ActiveSelf());
    EXPECT_FALSE(run.At(kTournament + "/ButtonEight").ActiveSelf());
    EXPECT_TRUE(run.Shown(kNameInput));
    EXPECT_TRUE(run.Get<host::InputField>(kNameInput).IsFocused());
}

// Ann goes in first so that there is a name to collide with. Each refusal must then leave the
// list, the number in the prompt and both counters where her entry put them.
TEST_F(NameEntry, ARefusedNameSaysWhyAndLeavesAnEmptyFieldForTheNext) {
    ChooseFour();
    run.Type(kNameInput, "Ann");
    struct Case {
        std::string typed;
        std::string why;
    };
    // The cases are an empty name, a duplicate and one that is too long: "Annabelle-Zoe" has 13
    // characters, one above the limit.
    const Case cases[] = {
        {"", "Type a name first, or tap Ready names"},
        {"Ann", "\u201CAnn\u201D is already in: pick another name"},
        {"Annabelle-Zoe", "Names have 12 characters at most"},
    };
    for (const Case& c : cases) {
        // Set directly: the field's own limit would cut a typed name at 12 characters.
        run.Get<host::InputField>(kNameInput).text = c.typed;
        run.Click(kNameInput + "/ButtonAddName");
        EXPECT_EQ(EnteredNames(), std::vector<std::string>{"Ann"}) << '"' << c.typed << '"';
        EXPECT_EQ(run.Text(kPrompt), "Enter player 2's unique name:");
        EXPECT_EQ(run.Text(kRefusal), c.why);
        EXPECT_EQ(run.Get<host::InputField>(kNameInput).text, "");
        EXPECT_TRUE(run.Get<host::InputField>(kNameInput).IsFocused());
    }
    // playerIter is the number in the prompt and starts at 1, listIter counts from 0. One accepted
    // name makes them 2 and 1, and the three refusals add nothing.
    EXPECT_EQ(ManagerTournament::Instance->playerIter, 2);
    EXPECT_EQ(ManagerTournament::Instance->listIter, 1);
    // The next name goes in whole, not onto the end of a refused one, and clears the refusal.
    run.Type(kNameInput, "Bob");
    EXPECT_EQ(EnteredNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(run.Text(kRefusal), "");
}

TEST_F(NameEntry, NamesAreTakenExactlyAsTypedUpToTheLimit) {
    ChooseFour();
    // Letter case makes a different name; blanks are a name of their own and are not trimmed;
    // the field takes twelve characters (of any script) and no more.
    EXPECT_EQ(run.Get<host::InputField>(kNameInput).characterLimit,
              ManagerTournament::kMaxNameLength);
    // The last name is cut after 6 letters, a blank and 5 letters, which makes 12. In UTF-8 those
    // 12 characters take 19 bytes, so a limit that counted bytes would cut earlier and could split
    // a letter.
    for (const std::string name :
         {"Ann", "ann", "   ", "\u00C9lo\u00EFse \u0416\u0430\u043D\u043D\u0430 Bartholomew"}) {
        run.Type(kNameInput, name);
    }
    const std::string cut = "\u00C9lo\u00EFse \u0416\u0430\u043D\u043D\u0430";  // "Éloïse Жанна"
    EXPECT_EQ(EnteredNames(), (std::vector<std::string>{"Ann", "ann", "   ", cut}));
    EXPECT_EQ(run.Text(menu_test::BracketLabel(2)), "   ");
    EXPECT_EQ(run.Text(menu_test::BracketLabel(3)), cut);
}

TEST_F(NameEntry, ReadyNamesFillThePlacesStillOpenAfterTheTypedName) {
    ChooseEight();
    run.Type(kNameInput, "Player 2");
    // The false leaves Ann in the field without submitting her, so the ready-names button has to
    // take her before it fills up.
    run.Type(kNameInput, "Ann", false);
    run.Click(kNameInput + "/ButtonReadyNames");
    // Two typed names leave six places. The numbering starts at 1 and skips "Player 2", which is
    // already in, so it ends at "Player 7" and not at "Player 6".
    EXPECT_EQ(EnteredNames(),
              (std::vector<std::string>{"Player 2", "Ann", "Player 1", "Player 3", "Player 4",
                                        "Player 5", "Player 6", "Player 7"}));
    EXPECT_TRUE(run.Shown(kBracket));
    EXPECT_EQ(run.Text(menu_test::BracketLabel(7)), "Player 7");
    // Once complete, a further tap adds nobody.
    ManagerTournament::Instance->FillReadyNames();
    EXPECT_EQ(EnteredNames().size(), 8u);
}

TEST_F(NameEntry, ThePromptsCountUpToTheSizeAndTheLastNameCompletesTheSetUp) {
    ChooseEight();
    const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G", "H"};
    // Stops before the eighth name, since that one closes the panel instead of asking again. After
    // i = 0 the prompt names player 2, after i = 6 player 8.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        run.Type(kNameInput, names[i]);
        EXPECT_EQ(run.Text(kPrompt), "Enter player " + std::to_string(i + 2) + "'s unique name:");
        // Each accepted name empties the field for the next one.
        EXPECT_EQ(run.Get<host::InputField>(kNameInput).text, "");
        EXPECT_FALSE(run.Shown(kBracket));
    }
    run.Type(kNameInput, "H");
    ManagerTournamentProgress& progress = *ManagerTournamentProgress::Instance;
    EXPECT_EQ(EnteredNames(), names);
    // Entered and still-in are one and the same list.
    EXPECT_EQ(progress.currentPlayers.get(), progress.beginPlayers.get());
    // Both positions start as the index of entry. They part later, when a win moves the text
    // position to a label from 8 upwards.
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ((*progress.beginPlayers)[i]->TextPosition, static_cast<int>(i));
        EXPECT_EQ((*progress.beginPlayers)[i]->ListPosition, static_cast<int>(i));
    }
    EXPECT_TRUE(run.Shown(kBracket));
    EXPECT_TRUE(run.Shown("Canvas/Shade"));
    EXPECT_FALSE(run.Shown(kTournament));
    // The complete state keeps the last name and the prompt of the last participant.
    EXPECT_EQ(run.Get<host::InputField>(kNameInput).text, "H");
    EXPECT_EQ(run.Text(kPrompt), "Enter player 8's unique name:");
}

TEST_F(NameEntry, AFourPlayerSetUpEndsWithTheFourthName) {
    ChooseFour();
    for (const std::string name : {"Ann", "Bob", "Cid"}) {
        run.Type(kNameInput, name);
    }
    EXPECT_FALSE(run.Shown(kBracket));
    run.Type(kNameInput, "Dee");
    EXPECT_TRUE(run.Shown(kBracket));
    // Exactly these three lines: taking names logs nothing, and the labels are loaded, found and
    // filled once, when the fourth name completes the set-up.
    EXPECT_EQ(run.LogsFrom(0), (std::vector<std::string>{"Load Text", "Find Text", "Fill Text"}));
}

TEST_F(NameEntry, ACompleteRosterTakesNoFurtherNameOrSize) {
    ChooseFour();
    for (const std::string name : {"Ann", "Bob", "Cid", "Dee"}) {
        run.Type(kNameInput, name);
    }
    // The set-up panel opened again: a fifth name would be a fifth participant.
    ManagerTournament::Instance->NameAdded();
    // A new, valid name shows that the full roster itself turns it away, not merely the check for
    // duplicates.
    run.Get<host::InputField>(kNameInput).text = "Eve";
    ManagerTournament::Instance->NameAdded();
    ManagerTournament::Instance->SetPlayerEight();
    EXPECT_EQ(EnteredNames(), (std::vector<std::string>{"Ann", "Bob", "Cid", "Dee"}));
    EXPECT_EQ(ManagerTournamentProgress::Instance->playerAmount, 4);
    EXPECT_EQ(cauldron::ContainerPlayers::Instance->playerAmount, 4);
}

// Two accepted names had moved the counters on, so finding 1 and 0 again shows that the next
// set-up starts from its first player.
TEST_F(NameEntry, ResetDuringNameEntryGoesBackToTheSizeChoice) {
    ChooseFour();
    run.Type(kNameInput, "Ann");
    run.Type(kNameInput, "Bob");
    ManagerTournament::Instance->Reset();
    EXPECT_EQ(run.Text(kPrompt), "How many players?");
    EXPECT_TRUE(run.At(kTournament + "/ButtonFour").ActiveSelf());
    EXPECT_TRUE(run.At(kTournament + "/ButtonEight").ActiveSelf());
    EXPECT_FALSE(run.At(kNameInput).ActiveSelf());
    EXPECT_EQ(ManagerTournament::Instance->playerIter, 1);
    EXPECT_EQ(ManagerTournament::Instance->listIter, 0);
}

TEST_F(NameEntry, FocusingTheFieldEmptiesIt) {
    ChooseFour();
    // Text that was never submitted is dropped as well, so a name always starts from an empty
    // field.
    run.Get<host::InputField>(kNameInput).text = "half a na";
    ManagerTournament::Instance->FocusInputNames();
    EXPECT_EQ(run.Get<host::InputField>(kNameInput).text, "");
    EXPECT_TRUE(run.Get<host::InputField>(kNameInput).IsFocused());
}

// The name is typed without a submit, so its single entry in the list can only come from the
// button.
TEST_F(NameEntry, TheAddButtonConfirmsLikeTheFieldsOwnSubmit) {
    ChooseFour();
    run.Type(kNameInput, "Ann", false);
    run.Click(kNameInput + "/ButtonAddName");
    EXPECT_EQ(EnteredNames(), std::vector<std::string>{"Ann"});
}

}  // namespace
