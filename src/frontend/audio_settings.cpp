/*
 * Connects the sound settings controls to ManagerAudio, which holds the actual values. Start
 * copies the levels to the sliders and then listens to them; each slider move or toggle writes to
 * the manager and calls Show, which reads everything back. The texts therefore show what the
 * manager holds, not what the control sent. Sliders work in percent, the manager in fractions.
 */
#include "frontend/audio_settings.hpp"

#include <cmath>
#include <string>

#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/manager_audio.hpp"

namespace cauldron {

namespace {

constexpr float kPercent = 100.0f;
// What the settings need the sound manager for, in the error when the scene has none.
constexpr std::string_view kSetsVolumes = "the sound settings set the volumes through it";

// Rounds to the nearest whole percent, so 0.756 becomes 75.6 and then "76 %"; a plain cast would
// cut it to 75.
std::string Percent(float level) {
    return std::to_string(static_cast<int>(std::lround(level * kPercent))) + " %";
}

}  // namespace

void AudioSettings::Start() {
    ManagerAudio& audio = host::Required<ManagerAudio>(kSetsVolumes);
    EffectsSlider->SetValue(audio.VolumeSFX() * kPercent);
    MusicSlider->SetValue(audio.VolumeMusic() * kPercent);
    // Listening only now: the positions above are the levels already in force.
    EffectsSlider->onValueChanged.AddListener(*this, [this](float percent) {
        // A slider at 40 sets a level of 0.4. The manager is looked up on every change, so the
        // listener keeps no reference to it.
        host::Required<ManagerAudio>(kSetsVolumes).SetVolumeSFX(percent / kPercent);
        Show();
    });
    MusicSlider->onValueChanged.AddListener(*this, [this](float percent) {
        host::Required<ManagerAudio>(kSetsVolumes).SetVolumeMusic(percent / kPercent);
        Show();
    });
    Show();
}

void AudioSettings::ToggleMute() {
    ManagerAudio& audio = host::Required<ManagerAudio>(kSetsVolumes);
    audio.SetMuted(!audio.Muted());
    Show();
}

void AudioSettings::ToggleVibration() {
    ManagerAudio& audio = host::Required<ManagerAudio>(kSetsVolumes);
    audio.SetVibrationOn(!audio.VibrationOn());
    Show();
}

void AudioSettings::Show() {
    const ManagerAudio& audio = host::Required<ManagerAudio>(kSetsVolumes);
    EffectsText->SetText(Percent(audio.VolumeSFX()));
    MusicText->SetText(Percent(audio.VolumeMusic()));
    MuteText->SetText(audio.Muted() ? "Sound: off" : "Sound: on");
    // The only optional text: Describe does not mark it as required, so it is tested before use.
    if (VibrationText) {
        VibrationText->SetText(audio.VibrationOn() ? "Vibration: on" : "Vibration: off");
    }
}

void AudioSettings::Describe(host::TypeDescription<AudioSettings>& d) {
    d.Field("EffectsSlider", &AudioSettings::EffectsSlider).Required();
    d.Field("MusicSlider", &AudioSettings::MusicSlider).Required();
    d.Field("EffectsText", &AudioSettings::EffectsText).Required();
    d.Field("MusicText", &AudioSettings::MusicText).Required();
    d.Field("MuteText", &AudioSettings::MuteText).Required();
    d.Field("VibrationText", &AudioSettings::VibrationText);
    // Registers the toggles by name, so the strings must match what the scene's controls refer to.
    d.Method("ToggleMute", &AudioSettings::ToggleMute);
    d.Method("ToggleVibration", &AudioSettings::ToggleVibration);
}

}  // namespace cauldron
