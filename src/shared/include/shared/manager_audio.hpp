#pragma once
// Plays every sound: effects by clip name (every clip of that exact name) and a random fanfare.
// Both fields name the first audio source of the manager's own object. The player's volumes
// (effects, music) and the mute switch are the engine's mix, so they hold for the whole run.

#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/media/audio_source.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerAudio : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerAudio> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded =
        "the scene needs one on its \"ManagerAudio\" object";

    host::Ref<host::AudioSource> sfxData;             ///< source of the sound effects
    host::Ref<host::AudioSource> musicData;           ///< source of the fanfare (the same one)
    std::vector<host::AudioClipRef> SoundEffectList;  ///< every effect, by clip name

    /// Claims `Instance`, then points both sources at the object's first audio source.
    void Awake() override;
    /// Plays once every effect clip named exactly `clipToPlay`, in list order.
    void PlaySoundEffect(const std::string& clipToPlay);
    /// Plays one fanfare clip drawn at random; nothing when the list is empty.
    void PlayFanfare();
    /// Sets the level of every sound effect and fanfare, 0–1, at once and for the run.
    void SetVolumeSFX(float value);
    /// Sets the level of every music source, 0–1, at once and for the run.
    void SetVolumeMusic(float value);
    /// The effects level in force, 0–1.
    float VolumeSFX() const;
    /// The music level in force, 0–1.
    float VolumeMusic() const;
    /// Silences every sound (true) or gives back the levels (false), at once and for the run.
    void SetMuted(bool muted);
    /// True while every sound is silenced.
    bool Muted() const;
    /// Switches the vibration on a hit on or off, at once and for the run (it goes with the
    /// sound settings, and is kept with them).
    void SetVibrationOn(bool on);
    /// True while a hit vibrates the phone.
    bool VibrationOn() const;
    /// Sets the engine's mix to the levels and mute kept from the last run, and the vibration
    /// switch, if any (the app calls it once, before the first scene plays a sound). Every
    /// change above is kept.
    static void RestoreKeptMix(host::Engine& engine);

    static void Describe(host::TypeDescription<ManagerAudio>& d);

  private:
    std::vector<host::AudioClipRef> fanfareList;
};

}  // namespace cauldron
