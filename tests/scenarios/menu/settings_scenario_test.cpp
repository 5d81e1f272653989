// The menu's settings across real scene loads: the balance screen shows the values in force and
// every start plays with them, and the sound levels set in the menu hold in the arena and back.

#include <gtest/gtest.h>

#include <string>

#include "host/media/audio_source.hpp"
#include "host/ui/slider.hpp"
#include "shared/container_balance.hpp"
#include "shared/element_registry.hpp"
#include "shared/manager_audio.hpp"
#include "support/menu_run.hpp"

namespace menu_test {
namespace {

const std::string kBalance = "Canvas/PanelBalance/";
const std::string kSettings = "Canvas/PanelSettings/";

// Elements in the arena's registry once the start elements are placed.
std::size_t StartElements(MenuRun& run) {
    run.Run(3);
    return cauldron::ElementRegistry::Instance->elements.size();
}

TEST(SettingsScenario, TheBalanceShownIsTheBalancePlayedAcrossMenuLoads) {
    MenuRun run;
    run.Run(2);
    // Health 2 and three start elements, played through the intro start.
    run.Click("Canvas/ButtonGame");
    run.Slide(kBalance + "HealthSlider", 2);
    run.Slide(kBalance + "FireStartRatioSlider", 1);
    run.Slide(kBalance + "WaterStartRatioSlider", 0);
    run.Slide(kBalance + "EarthStartRatioSlider", 2);
    run.Click("Canvas/PanelGame/ButtonStart");
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 5));
    EXPECT_EQ(StartElements(run), 3u);
    EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 2);

    // Back in the menu the screen shows what was played; starting again keeps it, whichever
    // start the players take.
    for (const char* start : {"Canvas/ButtonQuickStart", "Canvas/PanelGame/ButtonStart"}) {
        SCOPED_TRACE(start);
        run.engine.LoadScene(0);
        run.Run(2);
        EXPECT_EQ(run.Text(kBalance + "HealthText"), "2");
        EXPECT_EQ(run.Text(kBalance + "FireStartText"), "1");
        EXPECT_EQ(run.Text(kBalance + "WaterStartText"), "0");
        EXPECT_EQ(run.Text(kBalance + "EarthStartText"), "2");
        run.Click("Canvas/ButtonGame");
        run.Click(start);
        ASSERT_TRUE(run.RunUntilScene(1, 60 * 5));
        EXPECT_EQ(StartElements(run), 3u);
        EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 2);
    }
}

TEST(SettingsScenario, QuickMatchPlaysWithWhatTheBalanceScreenShows) {
    MenuRun run;
    run.Run(2);
    run.Slide(kBalance + "HealthSlider", 3);
    run.Slide(kBalance + "MaxElementSlider", 10);
    run.Slide(kBalance + "FireStartRatioSlider", 0);
    run.Slide(kBalance + "WaterStartRatioSlider", 1);
    run.Slide(kBalance + "EarthStartRatioSlider", 0);
    run.Slide(kBalance + "EarthSpawnRatioSlider", 4);
    run.Click("Canvas/ButtonQuickStart");
    ASSERT_TRUE(run.RunUntilScene(1, 10));
    const cauldron::ContainerBalance& record = *cauldron::ContainerBalance::Instance;
    EXPECT_EQ(record.Health, 3);
    EXPECT_EQ(record.MaxElements, 10);
    EXPECT_EQ(record.SpawnRatioEarth, 4);
    EXPECT_EQ(StartElements(run), 1u);
}

TEST(SettingsScenario, SoundLevelsApplyAtOnceAndHoldInTheArenaAndBack) {
    MenuRun run;
    run.Run(2);
    run.Click("Canvas/ButtonSettings");
    ASSERT_TRUE(run.Shown("Canvas/PanelSettings"));
    EXPECT_FALSE(run.Shown("Canvas/PanelGameSettings"));
    EXPECT_EQ(run.Text(kSettings + "EffectsText"), "100 %");
    EXPECT_EQ(run.Text(kSettings + "ButtonMute/Text"), "Sound: on");

    const host::AudioSource& menuMusic = run.Get<host::AudioSource>("MenuMusic");
    const float menuOwn = menuMusic.Volume();
    run.Slide(kSettings + "EffectsSlider", 30);
    run.Slide(kSettings + "MusicSlider", 50);
    EXPECT_EQ(run.Text(kSettings + "EffectsText"), "30 %");
    EXPECT_EQ(run.Text(kSettings + "MusicText"), "50 %");
    EXPECT_FLOAT_EQ(menuMusic.HeardVolume(), menuOwn * 0.5f);
    run.Click(kSettings + "ButtonMute");
    EXPECT_EQ(run.Text(kSettings + "ButtonMute/Text"), "Sound: off");
    EXPECT_EQ(menuMusic.HeardVolume(), 0.0f);

    // Muted in the arena too; unmuted there, the levels set in the menu are heard.
    run.Click("Canvas/ButtonQuickStart");
    ASSERT_TRUE(run.RunUntilScene(1, 10));
    cauldron::ManagerAudio& audio = *cauldron::ManagerAudio::Instance;
    const auto& sources = run.engine.Find("ManagerAudio")->Components();
    const host::AudioSource* arenaMusic = nullptr;
    for (const auto& c : sources) {
        if (auto* s = dynamic_cast<const host::AudioSource*>(c.get());
            s && s->clip.name == "ArenaMusic") {
            arenaMusic = s;
        }
    }
    ASSERT_NE(arenaMusic, nullptr);
    EXPECT_EQ(arenaMusic->HeardVolume(), 0.0f);
    EXPECT_EQ(audio.sfxData->HeardVolume(), 0.0f);
    audio.SetMuted(false);
    EXPECT_FLOAT_EQ(arenaMusic->HeardVolume(), arenaMusic->Volume() * 0.5f);
    EXPECT_FLOAT_EQ(audio.sfxData->HeardVolume(), audio.sfxData->Volume() * 0.3f);

    run.engine.LoadScene(0);
    run.Run(2);
    EXPECT_EQ(run.Get<host::Slider>(kSettings + "EffectsSlider").Value(), 30.0f);
    EXPECT_EQ(run.Get<host::Slider>(kSettings + "MusicSlider").Value(), 50.0f);
    EXPECT_EQ(run.Text(kSettings + "MusicText"), "50 %");
    EXPECT_EQ(run.Text(kSettings + "ButtonMute/Text"), "Sound: on");
    EXPECT_FLOAT_EQ(run.Get<host::AudioSource>("MenuMusic").HeardVolume(), menuOwn * 0.5f);
}

}  // namespace
}  // namespace menu_test
