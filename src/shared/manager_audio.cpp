/*
 * Plays one-shot effects and random fanfares from two clip lists, and changes the engine's sound
 * mix and vibration setting. Both kinds of sound go through one AudioSource that Awake finds on
 * the same object, so Awake has to succeed before a play call. The component stores no volume
 * itself: setters edit the engine's mix and write the result to the kept values, and getters ask
 * the engine. RestoreKeptMix reads the same keys back and hands the settings to the engine.
 */
#include "shared/manager_audio.hpp"

#include <optional>
#include <stdexcept>

#include "host/core/engine.hpp"
#include "host/core/kept_values.hpp"
#include "host/core/object.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ManagerAudio> ManagerAudio::Instance;

// An instance that fails the claim returns early and never looks for an AudioSource.
void ManagerAudio::Awake() {
    if (!host::ClaimSingleton(Instance, *this)) {
        return;
    }
    host::AudioSource* source = GetObject().GetComponent<host::AudioSource>();
    // Stops here with the object's name in the message, because the play methods use the source
    // without a null check.
    if (source == nullptr) {
        throw std::runtime_error("ManagerAudio on \"" + GetObject().name +
                                 "\" needs an AudioSource on the same object to play on");
    }
    musicData = host::Ref<host::AudioSource>(*source);
    // Effects and fanfares share the one source.
    sfxData = musicData;
}

void ManagerAudio::PlaySoundEffect(const std::string& clipToPlay) {
    // Every clip of that name plays: a scene may layer two clips under one name.
    for (const host::AudioClipRef& clip : SoundEffectList) {
        // Names are compared exactly, so a name that matches no clip plays nothing and raises no
        // error.
        if (clip.name == clipToPlay) {
            sfxData->PlayOneShot(clip);
        }
    }
}

void ManagerAudio::PlayFanfare() {
    // An empty list has no valid index to draw.
    if (fanfareList.empty()) {
        return;
    }
    // The upper bound is exclusive: with 3 fanfares the draw gives 0, 1 or 2.
    const int i = GetEngine().GetRandom().Range(0, static_cast<int>(fanfareList.size()));
    musicData->PlayOneShot(fanfareList[static_cast<std::size_t>(i)]);
}

namespace {

// The setters and RestoreKeptMix share these keys; after a rename, values stored under the old key
// are no longer found.
constexpr const char* kKeptEffects = "sound.effects";
constexpr const char* kKeptMusic = "sound.music";
constexpr const char* kKeptMuted = "sound.muted";
constexpr const char* kKeptVibration = "sound.vibration";

// Mix changes go through the engine, which applies them to every source at once, and are kept
// for the next run.
template <class Change>
void ChangeMix(host::Engine& engine, Change change) {
    // Starting from the current mix leaves the other settings alone: muting, for example, keeps
    // both levels.
    host::AudioMix mix = engine.GetAudioMix();
    change(mix);
    engine.SetAudioMix(mix);
    host::KeptValues& kept = engine.Kept();
    // The level is read back from the mix, not taken from the caller, so the kept value is the
    // limited one: a request for 1.5 is stored as 1.
    kept.Set(kKeptEffects, static_cast<double>(mix.Level(host::AudioBus::Effects)));
    kept.Set(kKeptMusic, static_cast<double>(mix.Level(host::AudioBus::Music)));
    kept.Set(kKeptMuted, mix.Muted() ? 1.0 : 0.0);
}

}  // namespace

// A key with no kept number leaves the engine's present setting as it is. Nothing is written back
// to the kept values here.
void ManagerAudio::RestoreKeptMix(host::Engine& engine) {
    const host::KeptValues& kept = engine.Kept();
    host::AudioMix mix = engine.GetAudioMix();
    // SetLevel keeps a level within 0-1, whatever the file says.
    if (const std::optional<double> v = kept.Number(kKeptEffects)) {
        mix.SetLevel(host::AudioBus::Effects, static_cast<float>(*v));
    }
    if (const std::optional<double> v = kept.Number(kKeptMusic)) {
        mix.SetLevel(host::AudioBus::Music, static_cast<float>(*v));
    }
    if (const std::optional<double> v = kept.Number(kKeptMuted)) {
        mix.SetMuted(*v != 0.0);
    }
    // The mix is applied once, after all three values are in.
    engine.SetAudioMix(mix);
    if (const std::optional<double> v = kept.Number(kKeptVibration)) {
        engine.SetVibrationOn(*v != 0.0);
    }
}

void ManagerAudio::SetVolumeSFX(float value) {
    ChangeMix(GetEngine(),
              [value](host::AudioMix& m) { m.SetLevel(host::AudioBus::Effects, value); });
}

void ManagerAudio::SetVolumeMusic(float value) {
    ChangeMix(GetEngine(),
              [value](host::AudioMix& m) { m.SetLevel(host::AudioBus::Music, value); });
}

float ManagerAudio::VolumeSFX() const {
    return GetEngine().GetAudioMix().Level(host::AudioBus::Effects);
}

float ManagerAudio::VolumeMusic() const {
    return GetEngine().GetAudioMix().Level(host::AudioBus::Music);
}

void ManagerAudio::SetMuted(bool muted) {
    ChangeMix(GetEngine(), [muted](host::AudioMix& m) { m.SetMuted(muted); });
}

// Vibration is not part of the mix, so it bypasses ChangeMix and stores its own key as 1 or 0.
void ManagerAudio::SetVibrationOn(bool on) {
    GetEngine().SetVibrationOn(on);
    GetEngine().Kept().Set(kKeptVibration, on ? 1.0 : 0.0);
}

bool ManagerAudio::VibrationOn() const {
    return GetEngine().VibrationOn();
}

bool ManagerAudio::Muted() const {
    return GetEngine().GetAudioMix().Muted();
}

// Neither list is marked as required: with an empty one, PlaySoundEffect finds no match and
// PlayFanfare returns early.
void ManagerAudio::Describe(host::TypeDescription<ManagerAudio>& d) {
    d.Field("SoundEffectList", &ManagerAudio::SoundEffectList);
    d.Field("fanfareList", &ManagerAudio::fanfareList);
    d.Method("PlaySoundEffect", &ManagerAudio::PlaySoundEffect);
    d.Method("PlayFanfare", &ManagerAudio::PlayFanfare);
    d.Method("SetVolumeSFX", &ManagerAudio::SetVolumeSFX);
    d.Method("SetVolumeMusic", &ManagerAudio::SetVolumeMusic);
}

}  // namespace cauldron
