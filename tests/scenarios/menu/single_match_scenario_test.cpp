// A single match from the game panel: the intro video plays while the music fades, and the
// balance values are copied when the clip ends, not when it starts.

#include <gtest/gtest.h>

#include <string>

#include "host/media/audio_source.hpp"
#include "host/ui/slider.hpp"
#include "shared/container_balance.hpp"
#include "support/menu_run.hpp"

namespace menu_test {
namespace {

TEST(SingleMatchScenario, TheSliderValuesAtTheEndOfTheIntroReachTheArena) {
    MenuRun run;
    run.Run(2);
    const std::string p = "Canvas/PanelBalance/";
    run.Click("Canvas/ButtonGame");
    run.Click("Canvas/PanelGame/ButtonBalance");
    run.Slide(p + "HealthSlider", 3);
    run.Click("Canvas/PanelGame/ButtonStart");
    EXPECT_TRUE(run.Shown("IntroVideo"));
    EXPECT_EQ(run.Count("video", "Intro"), 1);
    run.Run(60);
    // Moved while the intro plays: these are the values the match gets.
    run.Slide(p + "HealthSlider", 7);
    run.Slide(p + "MaxElementSlider", 31);
    run.Slide(p + "EarthStartRatioSlider", 0);
    run.Slide(p + "WaterSpawnRatioSlider", 5);
    const cauldron::ContainerBalance& record = *cauldron::ContainerBalance::Instance;
    EXPECT_EQ(record.Health, 5);  // nothing is copied before the clip ends
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 5));
    EXPECT_EQ(record.Health, 7);
    EXPECT_EQ(record.MaxElements, 31);
    EXPECT_EQ(record.SpawnStartEarth, 0);
    EXPECT_EQ(record.SpawnRatioWater, 5);
    EXPECT_EQ(record.SpawnStartFire, 4);
    EXPECT_EQ(record.SpawnRatioFire, 1);
    EXPECT_EQ(run.Count("log", "Video Is Over"), 1);
    EXPECT_EQ(run.FrameOf("log Video Is Over"), run.FrameOf("scene 1"));
}

TEST(SingleMatchScenario, TheMusicFadesOutDuringTheIntro) {
    MenuRun run;
    run.Run(2);
    auto& music = run.Get<host::AudioSource>("MenuMusic");
    const float start = music.Volume();
    run.Click("Canvas/ButtonGame");
    run.Click("Canvas/PanelGame/ButtonStart");
    run.Run(59);  // one second of the two-second fade
    EXPECT_NEAR(music.Volume(), start / 2.0f, 0.02f);
    run.Run(63);
    EXPECT_EQ(music.Volume(), 0.0f);
    EXPECT_FALSE(music.IsPlaying());
}

TEST(SingleMatchScenario, PressingStartTwiceStartsOneMatch) {
    MenuRun run;
    run.Run(2);
    run.Click("Canvas/ButtonGame");
    run.Click("Canvas/PanelGame/ButtonStart");
    run.Run(30);
    run.Click("Canvas/PanelGame/ButtonStart");
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 5));
    EXPECT_EQ(run.Count("log", "Video Is Over"), 1);
}

TEST(SingleMatchScenario, LoadingTheMenuAgainKeepsTheCopiedValues) {
    MenuRun run;
    run.Run(2);
    run.Click("Canvas/ButtonGame");
    run.Slide("Canvas/PanelBalance/HealthSlider", 9);
    run.Click("Canvas/PanelGame/ButtonStart");
    ASSERT_TRUE(run.RunUntilScene(1, 60 * 5));
    run.engine.LoadScene(0);
    run.Run(2);
    // The menu's own record copy destroyed itself; its sliders show the values in force.
    EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 9);
    EXPECT_EQ(run.Text("Canvas/PanelBalance/HealthText"), "9");
    EXPECT_EQ(run.Get<host::Slider>("Canvas/PanelBalance/HealthSlider").Value(), 9.0f);
}

}  // namespace
}  // namespace menu_test
