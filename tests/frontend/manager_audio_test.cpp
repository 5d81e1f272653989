// The audio manager: effects by exact clip name (all clips of that name), the fanfare drawn from
// its list, and the one source that effects and fanfare share.

#include <gtest/gtest.h>

#include "scenarios/arena/arena_fixture.hpp"
#include "frontend/manager_audio.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::ManagerAudio;

// Two clips answer to "Splat", so stopping at the first match would fail. The other rows pin how
// strict the match is: a change of case, a trailing space and the empty string all find nothing.
TEST(ManagerAudio, PlaysEveryClipOfExactlyThatName) {
    ArenaRun run(arena_test::TestScene("audio.json"));
    const struct {
        const char* request;
        int splats;
        int stretches;
    } cases[] = {{"Splat", 2, 0},  {"Stretch", 0, 1}, {"splat", 0, 0},
                 {"Splat ", 0, 0}, {"Wind", 0, 0},    {"", 0, 0}};
    for (const auto& c : cases) {
        // Clearing in each pass keeps one request's sounds out of the next count, and the first
        // pass also drops what the scene load recorded.
        run.trace.clear();
        ManagerAudio::Instance->PlaySoundEffect(c.request);
        EXPECT_EQ(run.Count("sound", "Splat"), c.splats) << c.request;
        EXPECT_EQ(run.Count("sound", "Stretch"), c.stretches) << c.request;
        // The total rules out sounds under other names: "Splat" must leave 2 + 0 = 2 entries,
        // "Wind" none.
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
    // The block above has ended the first run by now, so only one scene at a time stands behind
    // the static Instance.
    ArenaRun run(arena_test::TestScene("audio_no_fanfare.json"));
    run.trace.clear();
    ManagerAudio::Instance->PlayFanfare();
    EXPECT_TRUE(run.trace.empty());
}

TEST(ManagerAudio, EffectsAndFanfareShareOneVolume) {
    ArenaRun run(arena_test::TestScene("audio.json"));
    ManagerAudio& audio = *ManagerAudio::Instance;
    // An ASSERT, because the cross-checks below mean nothing unless both handles hold the same
    // source.
    ASSERT_EQ(audio.sfxData.Get(), audio.musicData.Get());
    audio.SetVolumeSFX(0.0f);
    EXPECT_EQ(audio.musicData->Volume(), 0.0f);
    audio.SetVolumeMusic(0.6f);
    EXPECT_FLOAT_EQ(audio.sfxData->Volume(), 0.6f);
}

}  // namespace
