// The score: health images by damage and health, the end of the match at `Health`, the frozen
// damage after it, the banner texts, the fanfare and the winner-video scene four seconds later.

#include <gtest/gtest.h>

#include "host/ui/image.hpp"
#include "host/ui/text_label.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::ContainerWinner;
using cauldron::ManagerScore;
using Winner = ContainerWinner::Winner;

// A hit to apply. `value` is added to the damage that player already has, so {true, 3} followed by
// {true, 4} asks for 3 and then for 7. It may be negative.
struct Write {
    bool playerOne;
    int value;
};

// One match in a fresh arena. Damage on a player changes that player's own image and lets the
// other one win, so hits on player one go with PlayerB. For a health above 0 the expected sprite
// number is damage * 10 / health, rounded down and held within 0 to 10: 2 of 5 gives health_4, 19
// of 20 gives 9.5 and so health_9, and 7 of 5 stops at health_10.
struct Case {
    const char* what;
    int health;
    std::vector<Write> writes;
    // Damage expected after all writes. It falls short of their sum once the match has ended: at
    // health 2, player one's writes of 2 and 1 leave 2.
    int damageP1, damageP2;
    const char* spriteP1;
    const char* spriteP2;
    bool finished;
    Winner winner;
    const char* banner;
};

class Score : public ::testing::Test {
  protected:
    std::unique_ptr<ArenaRun> run;
    // Health and the tournament flag go in before the first step, so start-up already sees them.
    // Tests write damage only after that step.
    void Start(int health, bool tournament = false) {
        run.reset();  // one arena at a time: the managers are scene-wide singletons
        // Assigning without the reset would build the new arena while the old one still exists,
        // because the old one is destroyed only after make_unique returns.
        run = std::make_unique<ArenaRun>(arena_test::TestScene("fixture.json"));
        cauldron::ContainerBalance::Instance->Health = health;
        ContainerWinner::Instance->tournament = tournament;
        run->Step();
    }
    ManagerScore& S() const { return *ManagerScore::Instance; }
    std::string Sprite(bool playerOne) const {
        return (playerOne ? S().uiImageP1 : S().uiImageP2)->sprite.name;
    }
    void Apply(const Write& w) {
        if (w.playerOne) {
            S().SetDamageP1(S().DamageP1() + w.value);
        } else {
            S().SetDamageP2(S().DamageP2() + w.value);
        }
    }
};

TEST_F(Score, DamageShowsItsSpriteAndEndsTheMatchAtTheHealth) {
    const Case cases[] = {
        {"two hits below the health",
         5,
         {{true, 1}, {true, 1}},
         2,
         0,
         "health_4",
         "health_0",
         false,
         Winner::None,
         ""},
        {"an energy strike past the health",
         5,
         {{true, 3}, {true, 4}},
         7,
         0,
         "health_10",
         "health_0",
         true,
         Winner::PlayerB,
         "Game Over! Player 2 wins!"},
        {"exactly the health",
         3,
         {{false, 1}, {false, 2}},
         0,
         3,
         "health_0",
         "health_10",
         true,
         Winner::PlayerA,
         "Game Over! Player 1 wins!"},
        {"writes after the end change nothing",
         2,
         {{true, 2}, {false, 5}, {true, 1}},
         2,
         0,
         "health_10",
         "health_0",
         true,
         Winner::PlayerB,
         "Game Over! Player 2 wins!"},
        {"health 0 ends at the first hit, on the first sprite",
         0,
         {{false, 1}},
         0,
         1,
         "health_0",
         "health_0",
         true,
         Winner::PlayerA,
         "Game Over! Player 1 wins!"},
        {"a negative damage shows the first sprite",
         5,
         {{true, -2}},
         -2,
         0,
         "health_0",
         "health_0",
         false,
         Winner::None,
         ""},
        {"below a health longer than the list the heart is not yet empty",
         20,
         {{false, 19}},
         0,
         19,
         "health_0",
         "health_9",
         false,
         Winner::None,
         ""},
        {"a health past the sprites ends on the last one",
         12,
         {{true, 12}},
         12,
         0,
         "health_10",
         "health_0",
         true,
         Winner::PlayerB,
         "Game Over! Player 2 wins!"},
    };
    for (const Case& c : cases) {
        Start(c.health);
        for (const Write& w : c.writes) {
            Apply(w);
        }
        EXPECT_EQ(S().DamageP1(), c.damageP1) << c.what;
        EXPECT_EQ(S().DamageP2(), c.damageP2) << c.what;
        EXPECT_EQ(Sprite(true), c.spriteP1) << c.what;
        EXPECT_EQ(Sprite(false), c.spriteP2) << c.what;
        EXPECT_EQ(S().GameFinished(), c.finished) << c.what;
        EXPECT_EQ(S().banner->ActiveSelf(), c.finished) << c.what;
        EXPECT_EQ(ContainerWinner::Instance->winner, c.winner) << c.what;
        EXPECT_EQ(S().tmp->text, c.banner) << c.what;
        // Which of the three fanfares plays is left open, so their counts are added. The sum must
        // stay 1 even when more writes follow the end.
        const int fanfares = run->Count("sound", "Fanfare1") + run->Count("sound", "Fanfare2") +
                             run->Count("sound", "Fanfare3");
        EXPECT_EQ(fanfares, c.finished ? 1 : 0) << c.what;
    }
}

// The names are set after the first step, so they must be read when the match ends rather than at
// start-up. Each half damages the loser: damage on player two names player A, damage on player one
// names player B.
TEST_F(Score, ATournamentMatchNamesTheWinner) {
    Start(1, true);
    cauldron::ContainerPlayers::Instance->playerAName = "Ann";
    cauldron::ContainerPlayers::Instance->playerBName = "Bo";
    S().SetDamageP2(1);
    EXPECT_EQ(S().tmp->text, "Game Over! Ann wins!");
    Start(1, true);
    cauldron::ContainerPlayers::Instance->playerBName = "Bo";
    S().SetDamageP1(1);
    EXPECT_EQ(S().tmp->text, "Game Over! Bo wins!");
}

TEST_F(Score, TheWinnerSceneLoadsFourSecondsAfterTheBanner) {
    // The delay has to be the same with and without a tournament.
    for (const bool tournament : {false, true}) {
        Start(1, tournament);
        run->Step();
        const long endFrame = run->engine.Frame();
        run->Step();  // the frame in which the match ends...
        S().SetDamageP1(1);
        // The frame limit ends the loop if the scene never loads. The expected load leaves Frame()
        // at endFrame + 242, well inside it.
        while (run->engine.ActiveScene() != 2 && run->engine.Frame() < endFrame + 400) {
            run->Step();
        }
        EXPECT_EQ(run->engine.ActiveScene(), 2);
        EXPECT_EQ(run->Count("scene", "2"), 1);
        // The banner came between frames; its routine's 4 s end in the 240th frame after it.
        EXPECT_EQ(run->engine.Frame() - 1 - (endFrame + 1), 240) << tournament;
    }
}

// The arena is built here without Start() because the sprites must be changed before the first
// step. With other names put in first, health_0 can only come from start-up and not from the
// scene's own values.
TEST_F(Score, StartShowsTheFirstSpriteOnBothImages) {
    run = std::make_unique<ArenaRun>(arena_test::TestScene("fixture.json"));
    ManagerScore::Instance->uiImageP1->sprite.name = "health_7";
    ManagerScore::Instance->uiImageP2->sprite.name = "health_3";
    run->Step();
    EXPECT_EQ(Sprite(true), "health_0");
    EXPECT_EQ(Sprite(false), "health_0");
    EXPECT_FALSE(S().banner->ActiveSelf());
}

}  // namespace
