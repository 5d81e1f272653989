#pragma once
// Plays every sound: effects by clip name (every clip of that exact name) and a random fanfare.
// Both fields name the first audio source of the manager's own object, so effects and fanfare
// share one volume.

#include <string>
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

    host::Ref<host::AudioSource> sfxData;             ///< source of the sound effects
    host::Ref<host::AudioSource> musicData;           ///< source of the fanfare (the same one)
    std::vector<host::AudioClipRef> SoundEffectList;  ///< every effect, by clip name

    /// Claims `Instance`, then points both sources at the object's first audio source.
    void Awake() override;
    /// Plays once every effect clip named exactly `clipToPlay`, in list order.
    void PlaySoundEffect(const std::string& clipToPlay);
    /// Plays one fanfare clip drawn at random; nothing when the list is empty.
    void PlayFanfare();
    /// Sets the volume of the effects source, 0–1.
    void SetVolumeSFX(float value);
    /// Sets the volume of the fanfare source, 0–1.
    void SetVolumeMusic(float value);

    static void Describe(host::TypeDescription<ManagerAudio>& d);

  private:
    std::vector<host::AudioClipRef> fanfareList;
};

}  // namespace cauldron
