// What the game keeps between runs, played through the menu as a player would: sound levels,
// mute and the balance come back in the next run, "Defaults" restores the scene's balance, and a
// tournament comes back at the match it was at; a kept bracket that makes no tournament is
// forgotten with one line. Without a store (headless runs) nothing is kept at all.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/audio_mix.hpp"
#include "host/core/engine.hpp"
#include "host/core/kept_values.hpp"
#include "host/ui/slider.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_players.hpp"
#include "shared/manager_audio.hpp"
#include "support/game_config.hpp"
#include "support/menu_run.hpp"

namespace {

using menu_test::BracketLabel;

// A store in memory: what the last save wrote.
struct MemoryStore : host::KeptStore {
    // Open to the tests, which edit it between two runs to set up a state and read it afterwards
    // to see what was kept.
    host::KeptMap saved;
    int saves = 0;
    void Save(const host::KeptMap& values) override {
        // Each save replaces the whole map, so a key the game has dropped is gone from here too.
        // The checks that a tournament was forgotten rely on this.
        saved = values;
        ++saves;
    }
};

// One run of the game that keeps its state in `store`, starting from what it holds, in the
// menu as a window run starts it.
struct KeptRun {
    // The order matters. The trace is hooked up first so that lines logged while the menu loads
    // are caught, and the store is attached before the sound mix and the menu scene, which take
    // their values from it. The one frame at the end lets the scene start.
    explicit KeptRun(MemoryStore& store) : engine(test_support::GameConfig(1)) {
        test_support::CollectTrace(engine, trace);
        engine.Kept().Attach(store, store.saved);
        cauldron::ManagerAudio::RestoreKeptMix(engine);
        engine.LoadSceneNow(0);
        Frames(1);
    }
    host::Engine engine;
    std::vector<std::string> trace;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step({});
        }
    }
    host::Object& At(const std::string& path) {
        host::Object* o = engine.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Sends one interface action as the whole input of a single frame, so each call also moves the
    // game on by a frame. `value` matters for sliders and `text` for text fields. Text is
    // submitted in the same action, so one call enters and confirms a name.
    void Act(host::UiAction::Kind kind, const std::string& path, float value = 0.0f,
             const std::string& text = {}) {
        host::UiAction a;
        a.kind = kind;
        a.target = host::Ref<host::Object>(At(path));
        a.value = value;
        a.text = text;
        a.submit = kind == host::UiAction::Kind::Text;
        host::FrameInput input;
        input.actions.push_back(a);
        engine.Step(std::move(input));
    }
    std::string Text(const std::string& path) {
        return At(path).GetComponent<host::TextLabel>()->text;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : trace) {
            // Matches a logged message by its beginning: whatever stands before " log " or after
            // `line` is ignored.
            if (l.find(" log " + line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

const std::string kHealth = "Canvas/PanelBalance/HealthSlider";

TEST(KeptState, SoundLevelsMuteVibrationAndBalanceComeBackInTheNextRun) {
    MemoryStore store;
    {
        // The inner scope ends the first engine before the second run starts, so the two never
        // live side by side and the store is what passes between them.
        KeptRun first(store);
        first.Act(host::UiAction::Kind::Click, "Canvas/ButtonSettings");
        // The sliders work in percent: 30 here is a level of 0.30 in the mix and reads "30 %" in
        // the panel.
        first.Act(host::UiAction::Kind::Slider, "Canvas/PanelSettings/EffectsSlider", 30.0f);
        first.Act(host::UiAction::Kind::Slider, "Canvas/PanelSettings/MusicSlider", 55.0f);
        first.Act(host::UiAction::Kind::Click, "Canvas/PanelSettings/ButtonMute");
        EXPECT_EQ(first.Text("Canvas/PanelSettings/ButtonVibration/Text"), "Vibration: on");
        first.Act(host::UiAction::Kind::Click, "Canvas/PanelSettings/ButtonVibration");
        EXPECT_EQ(first.Text("Canvas/PanelSettings/ButtonVibration/Text"), "Vibration: off");
        EXPECT_FALSE(first.engine.VibrationOn());
        first.Act(host::UiAction::Kind::Click, "Canvas/PanelSettings/ButtonClose");
        first.Act(host::UiAction::Kind::Click, "Canvas/ButtonBalance");
        first.Act(host::UiAction::Kind::Slider, kHealth, 8.0f);
        // One more frame after the last change, so that it can reach the store before the run
        // ends.
        first.Frames(1);
    }
    // Without a save the second run would start from an empty map and every check below would fail
    // for the wrong reason, so the test stops here.
    ASSERT_GT(store.saves, 0);
    KeptRun second(store);
    const host::AudioMix& mix = second.engine.GetAudioMix();
    EXPECT_NEAR(mix.Level(host::AudioBus::Effects), 0.30f, 1e-4f);
    EXPECT_NEAR(mix.Level(host::AudioBus::Music), 0.55f, 1e-4f);
    // Muting is kept apart from the levels: the second run is muted and still has 0.30 and 0.55 to
    // go back to.
    EXPECT_TRUE(mix.Muted());
    EXPECT_FALSE(second.engine.VibrationOn()) << "the vibration switch is kept with the sound";
    EXPECT_EQ(second.Text("Canvas/PanelSettings/EffectsText"), "30 %");
    EXPECT_EQ(second.Text("Canvas/PanelSettings/ButtonVibration/Text"), "Vibration: off");
    // The kept value has to arrive in three places: the slider, the text beside it and the balance
    // that the match reads.
    EXPECT_FLOAT_EQ(second.At(kHealth).GetComponent<host::Slider>()->Value(), 8.0f);
    EXPECT_EQ(second.Text("Canvas/PanelBalance/HealthText"), "8");
    EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 8) << "a quick match plays it too";

    // "Defaults" puts the scene's own balance back, and that is what is kept then.
    second.Act(host::UiAction::Kind::Click, "Canvas/ButtonBalance");
    second.Act(host::UiAction::Kind::Click, "Canvas/PanelBalance/ButtonDefaults");
    second.Frames(1);
    EXPECT_EQ(second.Text("Canvas/PanelBalance/HealthText"), "5");
    EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 5);
    // "Defaults" stores the scene's value instead of removing the key. `at` throws if the key is
    // missing, and `std::get` throws if the value is not a number kept as a double.
    EXPECT_EQ(std::get<double>(store.saved.at("balance.Health")), 5.0);
}

TEST(KeptState, ATournamentComesBackAtTheMatchItWasAt) {
    MemoryStore store;
    {
        KeptRun first(store);
        first.Act(host::UiAction::Kind::Click, "Canvas/ButtonTournament");
        first.Act(host::UiAction::Kind::Click, "Canvas/PanelTournament/ButtonFour");
        for (const char* name : {"Ann", "Bob", "Cid", "Dee"}) {
            // All four names go through the same field, one submitted after another, and the
            // players are numbered in that order.
            first.Act(host::UiAction::Kind::Text, "Canvas/PanelTournament/NameInput", 0.0f, name);
        }
        first.Frames(1);
    }
    // As it stands after Ann beat Bob: the kept bracket moves on to the second match.
    store.saved["tournament.matchNo"] = 1.0;
    // Keys count players from 1, while places and matches count from 0. Ann, player 1, moves from
    // place 0 to place 8, where the winner of the first match stands, so label 0 must be empty
    // afterwards.
    store.saved["tournament.player1.position"] = 8.0;
    // Bob is marked as out but keeps his place, so label 1 still shows his name.
    store.saved["tournament.player2.in"] = 0.0;
    // The run takes over the store's map when it is built, so the edits above have to come before
    // this line.
    KeptRun second(store);
    EXPECT_TRUE(second.At("Canvas/PanelTournamentProgress").ActiveInHierarchy())
        << "the menu opens on the bracket";
    EXPECT_EQ(second.Text(BracketLabel(8)), "Ann");
    EXPECT_EQ(second.Text(BracketLabel(1)), "Bob");
    EXPECT_EQ(second.Text(BracketLabel(0)), "");
    EXPECT_EQ(second.Text("Canvas/PanelTournamentProgress/ButtonMatch/Text"),
              "Next match\nCid vs Dee");
    // The button must also hand the pair over to the arena: the names it shows have to reach the
    // record that the match reads.
    second.Act(host::UiAction::Kind::Click, "Canvas/PanelTournamentProgress/ButtonMatch");
    EXPECT_EQ(cauldron::ContainerPlayers::Instance->playerAName, "Cid");
    EXPECT_EQ(cauldron::ContainerPlayers::Instance->playerBName, "Dee");
}

TEST(KeptState, ANewTournamentForgetsTheKeptOne) {
    MemoryStore store;
    {
        KeptRun first(store);
        first.Act(host::UiAction::Kind::Click, "Canvas/ButtonTournament");
        first.Act(host::UiAction::Kind::Click, "Canvas/PanelTournament/ButtonFour");
        // No name was typed, yet the names can be confirmed and the bracket opens, which gives
        // this run a tournament to give up.
        first.Act(host::UiAction::Kind::Click, "Canvas/PanelTournament/NameInput/ButtonReadyNames");
        first.Act(host::UiAction::Kind::Click,
                  "Canvas/PanelTournamentProgress/ButtonNewTournament");
        first.Frames(1);
        EXPECT_FALSE(first.At("Canvas/PanelTournamentProgress").ActiveInHierarchy());
        EXPECT_EQ(first.Text("Canvas/PanelTournament/DescriptionText"), "How many players?");
    }
    // The key itself has to be gone, and the next run, started from the same store, must not open
    // on the bracket.
    EXPECT_EQ(store.saved.count("tournament.amount"), 0u);
    KeptRun second(store);
    EXPECT_FALSE(second.At("Canvas/PanelTournamentProgress").ActiveInHierarchy());
}

TEST(KeptState, AKeptBracketThatMakesNoTournamentIsForgottenWithOneLine) {
    struct Case {
        const char* name;
        host::KeptMap values;
        const char* why;
    };
    // Builds a valid bracket of four before its first match, with everyone still in, then lays
    // `extra` over it. Each case below can so break a single thing and leave the rest sound.
    const auto four = [](host::KeptMap extra) {
        host::KeptMap m = {{"tournament.amount", 4.0}, {"tournament.matchNo", 0.0}};
        const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
        for (int k = 0; k < 4; ++k) {
            // For k = 2 this gives the prefix "tournament.player3.", which holds Cid at place 2.
            const std::string slot = "tournament.player" + std::to_string(k + 1) + ".";
            m[slot + "name"] = std::string(names[k]);
            m[slot + "position"] = static_cast<double>(k);
            m[slot + "in"] = 1.0;
        }
        for (auto& [key, value] : extra) {
            // A key in `extra` replaces the valid value but cannot remove one, so the case with a
            // missing player erases its key itself.
            m[key] = value;
        }
        return m;
    };
    // Where two players clash, the later one is reported: player 2 for the second "Ann", and
    // player 4 for taking place 0 from player 1. Four players need three matches, numbered 0 to 2,
    // so match 3 lies past the final.
    const Case cases[] = {
        {"size", four({{"tournament.amount", 5.0}}), "the size is not 4 or 8"},
        {"missing",
         [&] {
             host::KeptMap m = four({});
             m.erase("tournament.player3.name");
             return m;
         }(),
         "player 3 is missing"},
        {"twice", four({{"tournament.player2.name", std::string("Ann")}}),
         "player 2 repeats a name or a place"},
        {"place", four({{"tournament.player4.position", 0.0}}),
         "player 4 repeats a name or a place"},
        {"over", four({{"tournament.matchNo", 3.0}}), "no match is left"},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        store.saved = c.values;
        KeptRun run(store);
        EXPECT_TRUE(run.Logged(std::string("The kept tournament is not resumed: ") + c.why))
            << c.name;
        EXPECT_FALSE(run.At("Canvas/PanelTournamentProgress").ActiveInHierarchy()) << c.name;
        // The run has had only the one frame from its constructor, so the bracket must be dropped
        // from the store as the menu opens, without any action by the player.
        EXPECT_EQ(store.saved.count("tournament.amount"), 0u) << c.name << ": forgotten";
    }
}

TEST(KeptState, WithoutAStoreNothingIsReadOrKept) {
    // Unlike KeptRun, this run has no store attached, as in a headless game.
    menu_test::MenuRun run;
    run.Run(1);
    host::KeptValues& kept = run.engine.Kept();
    EXPECT_FALSE(kept.Enabled());
    // Without a store a value that is set is dropped at once, and reading it back gives an empty
    // optional. The slider below checks the same for a change made through the menu.
    kept.Set("sound.effects", 0.1);
    EXPECT_FALSE(kept.Number("sound.effects").has_value());
    run.Slide(kHealth, 9.0f);
    EXPECT_FALSE(kept.Number("balance.Health").has_value());
}

}  // namespace
