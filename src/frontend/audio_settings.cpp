#include "frontend/audio_settings.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/manager_audio.hpp"

namespace cauldron {

namespace {

constexpr float kPercent = 100.0f;

ManagerAudio& Audio(const host::Object& settings) {
    ManagerAudio* audio = ManagerAudio::Instance.Get();
    if (audio == nullptr) {
        throw std::runtime_error("AudioSettings on \"" + settings.name +
                                 "\" found no ManagerAudio to set the volumes through; the "
                                 "scene needs one");
    }
    return *audio;
}

std::string Percent(float level) {
    return std::to_string(static_cast<int>(std::lround(level * kPercent))) + " %";
}

}  // namespace

void AudioSettings::Start() {
    ManagerAudio& audio = Audio(GetObject());
    EffectsSlider->SetValue(audio.VolumeSFX() * kPercent);
    MusicSlider->SetValue(audio.VolumeMusic() * kPercent);
    // Listening only now: the positions above are the levels already in force.
    EffectsSlider->onValueChanged.AddListener(*this, [this](float percent) {
        Audio(GetObject()).SetVolumeSFX(percent / kPercent);
        Show();
    });
    MusicSlider->onValueChanged.AddListener(*this, [this](float percent) {
        Audio(GetObject()).SetVolumeMusic(percent / kPercent);
        Show();
    });
    Show();
}

void AudioSettings::ToggleMute() {
    ManagerAudio& audio = Audio(GetObject());
    audio.SetMuted(!audio.Muted());
    Show();
}

void AudioSettings::Show() {
    const ManagerAudio& audio = Audio(GetObject());
    EffectsText->SetText(Percent(audio.VolumeSFX()));
    MusicText->SetText(Percent(audio.VolumeMusic()));
    MuteText->SetText(audio.Muted() ? "Sound: off" : "Sound: on");
}

void AudioSettings::Describe(host::TypeDescription<AudioSettings>& d) {
    d.Field("EffectsSlider", &AudioSettings::EffectsSlider).Required();
    d.Field("MusicSlider", &AudioSettings::MusicSlider).Required();
    d.Field("EffectsText", &AudioSettings::EffectsText).Required();
    d.Field("MusicText", &AudioSettings::MusicText).Required();
    d.Field("MuteText", &AudioSettings::MuteText).Required();
    d.Method("ToggleMute", &AudioSettings::ToggleMute);
}

}  // namespace cauldron
