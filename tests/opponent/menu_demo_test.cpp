// The menu's side of playing alone: the single-match panel's choice reaches every arena of the
// run, a rematch included, and never a tournament match; an untouched menu starts the demo after
// 30 s, any input before that waits the 30 s again, a person's touch in the demo starts a match
// against the computer, and a demo match that ends goes back to the menu and the next demo,
// without counting as the person's first match.

#include <gtest/gtest.h>

#include <string>

#include "host/media/video_player.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text_label.hpp"
#include "opponent/computer_player.hpp"
#include "opponent/opponent_choice.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_winner.hpp"
#include "support/menu_run.hpp"

namespace {

using cauldron::ComputerPlayer;
using cauldron::OpponentLevel;
using menu_test::MenuRun;

const std::string kPanel = "Canvas/PanelGame";

// The arena's two computer players, after their Start.
struct Players {
    const ComputerPlayer* one = nullptr;
    const ComputerPlayer* two = nullptr;
};

Players InArena(MenuRun& run) {
    run.Step();  // the arena's Start frame
    Players p;
    for (const auto& c : run.At("ComputerPlayers").Components()) {
        if (const auto* player = dynamic_cast<const ComputerPlayer*>(c.get())) {
            (player->side == cauldron::Side::player1 ? p.one : p.two) = player;
        }
    }
    return p;
}

void LoadNow(MenuRun& run, int scene) {
    run.engine.LoadScene(scene);
    run.Step();
    ASSERT_EQ(run.engine.ActiveScene(), scene);
}

TEST(OpponentChoice, TheComputerAtTheChosenLevelPlaysEveryArenaOfTheRunButNotATournament) {
    MenuRun run;
    run.Step();
    run.Click("Canvas/ButtonGame");
    EXPECT_FALSE(run.Shown(kPanel + "/Levels")) << "two players is the first choice";
    run.Click(kPanel + "/ButtonComputer");
    EXPECT_TRUE(run.Shown(kPanel + "/Levels"));
    run.Click(kPanel + "/Levels/ButtonAdaptive");
    EXPECT_EQ(cauldron::ContainerOpponent::Instance->LevelP2, OpponentLevel::adaptive);
    run.Click(kPanel + "/Levels/ButtonExpert");
    EXPECT_EQ(cauldron::ContainerOpponent::Instance->LevelP2, OpponentLevel::expert);
    run.Click(kPanel + "/Levels/ButtonHard");
    const host::Color chosen = run.Get<cauldron::OpponentChoice>("OpponentChoice").chosenColor;
    const host::Color other = run.Get<cauldron::OpponentChoice>("OpponentChoice").otherColor;
    EXPECT_EQ(run.Get<host::Image>(kPanel + "/Levels/ButtonHard").color, chosen);
    EXPECT_EQ(run.Get<host::Image>(kPanel + "/Levels/ButtonNormal").color, other);
    EXPECT_EQ(run.Get<host::Image>(kPanel + "/Levels/ButtonExpert").color, other);
    EXPECT_EQ(run.Get<host::Image>(kPanel + "/ButtonComputer").color, chosen);

    run.Click("Canvas/ButtonQuickStart");
    ASSERT_EQ(run.engine.ActiveScene(), 1);
    Players p = InArena(run);
    EXPECT_FALSE(p.one->Playing());
    ASSERT_TRUE(p.two->Playing());
    EXPECT_EQ(p.two->Level(), OpponentLevel::hard);

    // A rematch is the arena loaded again: the choice holds.
    LoadNow(run, 1);
    p = InArena(run);
    EXPECT_TRUE(p.two->Playing());
    EXPECT_EQ(p.two->Level(), OpponentLevel::hard);

    // Back in the menu the panel shows the choice still made.
    LoadNow(run, 0);
    run.Step();
    run.Click("Canvas/ButtonGame");
    EXPECT_TRUE(run.Shown(kPanel + "/Levels"));
    EXPECT_EQ(run.Get<host::Image>(kPanel + "/Levels/ButtonHard").color,
              run.Get<cauldron::OpponentChoice>("OpponentChoice").chosenColor);

    // A tournament match is between the named people.
    cauldron::ContainerWinner::Instance->tournament = true;
    LoadNow(run, 1);
    p = InArena(run);
    EXPECT_FALSE(p.one->Playing());
    EXPECT_FALSE(p.two->Playing());
}

TEST(OpponentChoice, TheBannerNamesTheComputerWhetherItWinsOrIsBeaten) {
    struct Case {
        bool computerLoses;
        std::string banner;
    };
    for (const Case& c : {Case{false, "Game Over! Computer (Hard) wins!"},
                          Case{true, "Game Over! You beat Computer (Hard)!"}}) {
        MenuRun run;
        run.Step();
        run.Click("Canvas/ButtonGame");
        run.Click(kPanel + "/ButtonComputer");
        run.Click(kPanel + "/Levels/ButtonHard");
        run.Click("Canvas/ButtonQuickStart");
        InArena(run);
        // The computer plays the right: the damage of player 1 is the person's.
        cauldron::ManagerScore& score = *cauldron::ManagerScore::Instance;
        if (c.computerLoses) {
            score.SetDamageP2(99);
        } else {
            score.SetDamageP1(99);
        }
        run.Step();
        EXPECT_EQ(score.tmp->text, c.banner);
    }
}

TEST(OpponentChoice, TwoPlayersLeavesBothSidesToPeople) {
    MenuRun run;
    run.Step();
    run.Click("Canvas/ButtonGame");
    run.Click(kPanel + "/ButtonComputer");
    run.Click(kPanel + "/ButtonTwoPlayers");
    EXPECT_FALSE(run.Shown(kPanel + "/Levels"));
    run.Click("Canvas/ButtonQuickStart");
    const Players p = InArena(run);
    EXPECT_FALSE(p.one->Playing());
    EXPECT_FALSE(p.two->Playing());
}

TEST(MenuDemo, StartsAfterThirtyUntouchedSecondsAndAPersonsTapStartsAMatchAgainstTheComputer) {
    MenuRun run;
    run.Run(60 * 30 - 2);
    EXPECT_EQ(run.engine.ActiveScene(), 0);
    ASSERT_TRUE(run.RunUntilScene(1, 4));
    EXPECT_NEAR(static_cast<double>(run.engine.Frame()), 60.0 * 30.0, 2.0);
    const Players p = InArena(run);
    EXPECT_TRUE(p.one->Playing());
    EXPECT_TRUE(p.two->Playing());
    EXPECT_TRUE(run.Shown("DemoCanvas/TapToPlay"));
    run.Run(60 * 5);
    EXPECT_EQ(run.engine.ActiveScene(), 1) << "the computer's own touches do not end the demo";
    EXPECT_GT(p.one->Shots() + p.two->Shots(), 0);

    // "Tap to play": a fresh arena, the person on the left, the computer at the level chosen
    // last on the right, named there.
    run.StepTouches({{0, {960.0f, 540.0f}, host::TouchPhase::Began}});
    run.Step();
    EXPECT_EQ(run.engine.ActiveScene(), 1);
    EXPECT_FALSE(cauldron::ContainerOpponent::Instance->Demo);
    const Players after = InArena(run);
    EXPECT_FALSE(after.one->Playing());
    EXPECT_TRUE(after.two->Playing());
    EXPECT_EQ(after.two->Level(), OpponentLevel::normal);
    EXPECT_FALSE(run.Shown("DemoCanvas/TapToPlay"));
    EXPECT_FALSE(run.Shown("Canvas/NameP1"));
    EXPECT_EQ(run.Get<host::TextLabel>("Canvas/NameP2").text, "Computer (Normal)");
    EXPECT_TRUE(run.Shown("Canvas/HintP1")) << "the person's first match teaches the launch";
    EXPECT_FALSE(run.Shown("Canvas/HintP2")) << "nobody teaches the computer";
    // The computer's shots do not end the person's lesson; its time does.
    for (int i = 0; i < 60 * 5 && after.two->Shots() == 0; ++i) {
        run.Step();
    }
    ASSERT_GT(after.two->Shots(), 0);
    run.Run(40);  // longer than the hint's fade
    EXPECT_TRUE(run.Shown("Canvas/HintP1")) << "after the computer's first shot";
}

TEST(MenuDemo, ADemoMatchThatEndsGoesBackToTheMenuAndTheNextDemoStarts) {
    MenuRun run;
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 31));
    ASSERT_TRUE(run.RunUntilScene(2, 60 * 900)) << "the demo match ends";
    run.Step();
    EXPECT_EQ(run.Get<host::VideoPlayer>("Video").title, "Computer (Normal) wins!")
        << "the clip names the level";
    ASSERT_TRUE(run.RunUntilScene(0, 60 * 60)) << "its clip leads back to the menu, no choice";
    run.Step();
    EXPECT_FALSE(cauldron::ContainerOpponent::Instance->Demo);
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 31)) << "and the next demo starts";
    run.Step();
    EXPECT_TRUE(cauldron::ContainerOpponent::Instance->Demo);
    EXPECT_TRUE(run.Shown("DemoCanvas/TapToPlay"));

    // The demo's result was nobody's match: the person's first match still teaches the launch.
    run.StepTouches({{0, {960.0f, 540.0f}, host::TouchPhase::Began}});
    run.Step();
    InArena(run);
    EXPECT_FALSE(cauldron::ContainerOpponent::Instance->Demo);
    EXPECT_TRUE(run.Shown("Canvas/HintP1")) << "the first real match after a demo";
}

TEST(MenuDemo, AnyInputWaitsTheThirtySecondsAgain) {
    MenuRun run;
    run.Run(60 * 20);
    run.Click("Canvas/ButtonGame");
    run.Run(60 * 29);
    EXPECT_EQ(run.engine.ActiveScene(), 0);
    ASSERT_TRUE(run.RunUntilScene(1, 120));
}

TEST(MenuDemo, NeverStartsWhileATournamentWaitsInTheMenu) {
    MenuRun run;
    run.Step();
    cauldron::ContainerWinner::Instance->tournament = true;
    run.Run(60 * 45);
    EXPECT_EQ(run.engine.ActiveScene(), 0);
}

TEST(MenuDemo, NeverStartsBehindThePagesOnlineLobbyAndWaitsItsThirtySecondsAfter) {
    MenuRun run;
    run.Step();
    cauldron::ContainerOpponent::Instance->DemoHeld = true;
    run.Run(60 * 45);
    EXPECT_EQ(run.engine.ActiveScene(), 0);
    cauldron::ContainerOpponent::Instance->DemoHeld = false;  // the lobby closed
    run.Run(60 * 29);
    EXPECT_EQ(run.engine.ActiveScene(), 0);
    ASSERT_TRUE(run.RunUntilScene(1, 120));
}

}  // namespace
