// What each side of the real arena shows of itself: the hits left beside its heart, a hit's
// burst, shake and heart jump (and their end), the phone's vibration on a hit, and the names
// under the cauldrons only in a tournament.

#include <gtest/gtest.h>

#include <string>

#include "app/build_list.hpp"
#include "host/core/haptic_device.hpp"
#include "host/core/singleton.hpp"
#include "host/ui/text_label.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "support/arena_run.hpp"

namespace {

using cauldron::ManagerScore;

std::string Text(const arena_test::ArenaRun& run, const std::string& path) {
    return run.engine.Find(path)->GetComponent<host::TextLabel>()->text;
}

TEST(SideDisplay, TheHitsLeftFollowTheDamageOfTheirOwnSide) {
    arena_test::ArenaRun run(app::BuildList().at(1));
    run.Step();
    const int health = cauldron::ContainerBalance::Instance->Health;
    const std::string p1 = "Canvas/HealthP1/HitsLeft/Number";
    const std::string p2 = "Canvas/HealthP2/HitsLeft/Number";
    EXPECT_EQ(Text(run, p1), std::to_string(health)) << "shown from the first frame";
    EXPECT_EQ(Text(run, p2), std::to_string(health));
    const struct {
        bool playerOne;
        int damage;
        std::string p1, p2;
    } steps[] = {
        {true, 1, std::to_string(health - 1), std::to_string(health)},
        {false, 2, std::to_string(health - 1), std::to_string(health - 2)},
        {true, health + 3, "0", std::to_string(health - 2)},  // a strike past the health
    };
    for (const auto& s : steps) {
        ManagerScore& score = *ManagerScore::Instance;
        s.playerOne ? score.SetDamageP1(s.damage) : score.SetDamageP2(s.damage);
        run.Step();
        EXPECT_EQ(Text(run, p1), s.p1) << s.damage;
        EXPECT_EQ(Text(run, p2), s.p2) << s.damage;
    }
}

// The vibrations the device was asked for, in milliseconds.
struct RecordingHaptics : host::HapticDevice {
    std::vector<int> calls;
    void Vibrate(int milliseconds) override { calls.push_back(milliseconds); }
};

// Every hit on either cauldron vibrates the phone once, for the side's `hitVibration`; nothing
// while the switch is off, in the menu's demo, or without a device.
TEST(SideDisplay, AHitVibratesThePhoneOnceUnlessSwitchedOffOrInTheDemo) {
    const struct {
        const char* name;
        bool on;
        bool demo;
        std::vector<int> expected;
    } cases[] = {
        {"on", true, false, {80, 80}},
        {"switched off", false, false, {}},
        {"the demo", true, true, {}},
    };
    for (const auto& c : cases) {
        arena_test::ArenaRun run(app::BuildList().at(1));
        RecordingHaptics haptics;
        run.engine.SetHapticDevice(&haptics);
        run.engine.SetVibrationOn(c.on);
        run.Step();
        host::Required<cauldron::ContainerOpponent>("the demo switch").Demo = c.demo;
        run.Step();
        ManagerScore& score = host::Required<ManagerScore>("the hits");
        score.SetDamageP1(1);
        run.Run(3);
        score.SetDamageP2(1);
        run.Run(3);
        EXPECT_EQ(haptics.calls, c.expected) << c.name;
        run.engine.SetHapticDevice(nullptr);
    }
}

TEST(SideDisplay, AHitBurstsShakesTheCauldronsPictureAndSettlesAgain) {
    arena_test::ArenaRun run(app::BuildList().at(1));
    run.Step();
    host::Object& look = *run.engine.Find("GoalP2/Look");
    host::Object& goal = *run.engine.Find("GoalP2");
    host::Object& heart = *run.engine.Find("Canvas/HealthP2");
    const host::Vec3 home = look.LocalPosition();
    const host::Vec3 otherHome = run.engine.Find("GoalP1/Look")->LocalPosition();
    const host::Vec3 goalAt = goal.Position();
    EXPECT_EQ(run.ObjectsNamed("BurstHit"), 0);
    ManagerScore::Instance->SetDamageP2(1);
    run.Run(3);
    EXPECT_EQ(run.ObjectsNamed("BurstHit"), 1);
    EXPECT_NEAR(run.engine.Find("BurstHit")->Position().x, goalAt.x, 1e-4f) << "at the cauldron";
    EXPECT_GT(host::Vec3::Distance(look.LocalPosition(), home), 0.01f) << "the picture shakes";
    EXPECT_EQ(goal.Position(), goalAt) << "the goal's body stays where it is";
    EXPECT_GT(heart.LocalScale().x, 1.05f) << "the heart jumps";
    EXPECT_EQ(run.engine.Find("GoalP1/Look")->LocalPosition(), otherHome)
        << "the other side keeps still";
    run.Run(60);
    EXPECT_EQ(look.LocalPosition(), home);
    EXPECT_FLOAT_EQ(heart.LocalScale().x, 1.0f);
}

TEST(SideDisplay, NamesStandUnderTheCauldronsOnlyInATournament) {
    for (const bool tournament : {true, false}) {
        arena_test::ArenaRun run(app::BuildList().at(1));
        run.Step();
        cauldron::ContainerWinner::Instance->tournament = tournament;
        cauldron::ContainerPlayers::Instance->playerAName = "Ann";
        cauldron::ContainerPlayers::Instance->playerBName = "Bob";
        run.engine.LoadScene(1);  // the next match, with the records as they are now
        run.Run(2);               // loaded at the end of the first frame, started in the next
        const host::Object& name1 = *run.engine.Find("Canvas/NameP1");
        const host::Object& name2 = *run.engine.Find("Canvas/NameP2");
        EXPECT_EQ(name1.ActiveInHierarchy(), tournament);
        EXPECT_EQ(name2.ActiveInHierarchy(), tournament);
        if (tournament) {
            EXPECT_EQ(Text(run, "Canvas/NameP1"), "Ann");
            EXPECT_EQ(Text(run, "Canvas/NameP2"), "Bob");
        }
    }
}

}  // namespace
