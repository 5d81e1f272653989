// The audio manager: effects by exact clip name (all clips of that name), the fanfare drawn from
// its list, and the player's levels for effects and music and the mute switch.

#include <gtest/gtest.h>

#include "host/media/audio_source.hpp"
#include "shared/manager_audio.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::ManagerAudio;

TEST(ManagerAudio, PlaysEveryClipOfExactlyThatName) {
    ArenaRun run(arena_test::TestScene("audio.json"));
    const struct {
        const char* request;
        int splats;
        int stretches;
    } cases[] = {{"Splat", 2, 0},  {"Stretch", 0, 1}, {"splat", 0, 0},
                 {"Splat ", 0, 0}, {"Wind", 0, 0},    {"", 0, 0}};
    for (const auto& c : cases) {
        run.trace.clear();
        ManagerAudio::Instance->PlaySoundEffect(c.request);
        EXPECT_EQ(run.Count("sound", "Splat"), c.splats) << c.request;
        EXPECT_EQ(run.Count("sound", "Stretch"), c.stretches) << c.request;
        EXPECT_EQ(run.trace.size(), static_cast<std::size_t>(c.splats + c.stretches));
    }
}

TEST(ManagerAudio, TheFanfareComesFromItsList) {
    {
        ArenaRun run(arena_test::TestScene("audio.json"));
        run.trace.clear();  // the scene load
        for (int i = 0; i < 5; ++i) {
            ManagerAudio::Instance->PlayFanfare();
        }
        EXPECT_EQ(run.Count("sound", "Fanfare2"), 5);
        EXPECT_EQ(run.trace.size(), 5u);
    }
    ArenaRun run(arena_test::TestScene("audio_no_fanfare.json"));
    run.trace.clear();
    ManagerAudio::Instance->PlayFanfare();
    EXPECT_TRUE(run.trace.empty());
}

TEST(ManagerAudio, EffectsAndMusicHaveTheirOwnLevelsAndMuteSilencesBoth) {
    ArenaRun run(arena_test::TestScene("audio.json"));
    ManagerAudio& audio = *ManagerAudio::Instance;
    // Effects and fanfare still share the manager's one source, on the effects bus.
    ASSERT_EQ(audio.sfxData.Get(), audio.musicData.Get());
    host::AudioSource& effects = *audio.sfxData;
    host::AudioSource& music = run.engine.CreateObject("Music").AddComponent<host::AudioSource>();
    music.bus = host::AudioBus::Music;
    const float own = effects.Volume();
    const struct {
        const char* what;
        float sfx;
        float music;
        bool muted;
        float heardEffects;
        float heardMusic;
    } cases[] = {
        {"both full", 1.0f, 1.0f, false, 1.0f, 1.0f},
        {"effects off leaves the music", 0.0f, 1.0f, false, 0.0f, 1.0f},
        {"music off leaves the effects", 0.6f, 0.0f, false, 0.6f, 0.0f},
        {"levels beyond the range are kept to it", 1.7f, -0.3f, false, 1.0f, 0.0f},
        {"mute silences both", 0.6f, 0.5f, true, 0.0f, 0.0f},
        {"unmuting gives the levels back", 0.6f, 0.5f, false, 0.6f, 0.5f},
    };
    for (const auto& c : cases) {
        audio.SetVolumeSFX(c.sfx);
        audio.SetVolumeMusic(c.music);
        audio.SetMuted(c.muted);
        EXPECT_FLOAT_EQ(effects.HeardVolume(), own * c.heardEffects) << c.what;
        EXPECT_FLOAT_EQ(music.HeardVolume(), c.heardMusic) << c.what;
        EXPECT_EQ(audio.Muted(), c.muted) << c.what;
        // The sources' own volumes (which the music fade works on) are not touched.
        EXPECT_FLOAT_EQ(effects.Volume(), own) << c.what;
        EXPECT_FLOAT_EQ(music.Volume(), 1.0f) << c.what;
    }
}

}  // namespace
