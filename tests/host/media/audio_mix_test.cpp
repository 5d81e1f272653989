// The engine's mix: each source plays at its own volume times its bus's level, nothing while
// muted, and a change reaches the device at once for every source, playing or not.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "host/core/audio_device.hpp"
#include "host/media/audio_source.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;

// Remembers the last volume the device was given per source.
class RecordingDevice final : public host::AudioDevice {
  public:
    std::map<int, float> volumes;
    std::map<int, float> played;
    void Play(int id, std::string_view, float volume, bool) override { played[id] = volume; }
    void Stop(int) override {}
    void SetVolume(int id, float volume) override { volumes[id] = volume; }
};

TEST(AudioMix, EachBusHasItsLevelAndMuteSilencesEverything) {
    Harness h;
    RecordingDevice device;
    h.engine().SetAudioDevice(&device);
    host::Object& fx = h.engine().CreateObject("Effects");
    host::Object& tune = h.engine().CreateObject("Music");
    host::AudioSource& effects = fx.AddComponent<host::AudioSource>();
    host::AudioSource& music = tune.AddComponent<host::AudioSource>();
    music.bus = host::AudioBus::Music;
    effects.SetVolume(0.8f);
    music.SetVolume(0.5f);
    const struct {
        float effects;
        float music;
        bool muted;
        float heardEffects;
        float heardMusic;
    } cases[] = {
        {1.0f, 1.0f, false, 0.8f, 0.5f}, {0.5f, 1.0f, false, 0.4f, 0.5f},
        {1.0f, 0.2f, false, 0.8f, 0.1f}, {0.0f, 0.0f, false, 0.0f, 0.0f},
        {1.0f, 1.0f, true, 0.0f, 0.0f},  {2.0f, -1.0f, false, 0.8f, 0.0f},
    };
    for (const auto& c : cases) {
        host::AudioMix mix;
        mix.SetLevel(host::AudioBus::Effects, c.effects);
        mix.SetLevel(host::AudioBus::Music, c.music);
        mix.SetMuted(c.muted);
        h.engine().SetAudioMix(mix);
        EXPECT_FLOAT_EQ(device.volumes[fx.Id()], c.heardEffects);
        EXPECT_FLOAT_EQ(device.volumes[tune.Id()], c.heardMusic);
        effects.PlayOneShot(host::AudioClipRef{"Splat"});
        EXPECT_FLOAT_EQ(device.played[fx.Id()], c.heardEffects);
    }
}

}  // namespace
