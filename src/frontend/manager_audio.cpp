/*
 * Plays effects by name and random fanfares as one-shots on a single audio source. `Awake` must
 * have run first, because it sets the two references that the other methods use without a check.
 * Since both references name the same source, either volume setter changes the level of effects
 * and fanfares alike.
 */
#include "frontend/manager_audio.hpp"

#include <stdexcept>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ManagerAudio> ManagerAudio::Instance;

void ManagerAudio::Awake() {
    // A duplicate leaves here with both source references unset.
    if (!host::ClaimSingleton(Instance, *this)) {
        return;
    }
    host::AudioSource* source = GetObject().GetComponent<host::AudioSource>();
    if (source == nullptr) {
        throw std::runtime_error("ManagerAudio on \"" + GetObject().name +
                                 "\" needs an AudioSource on the same object to play on");
    }
    musicData = host::Ref<host::AudioSource>(*source);
    sfxData = musicData;
}

void ManagerAudio::PlaySoundEffect(const std::string& clipToPlay) {
    // Every clip of that name plays: a scene may layer two clips under one name.
    for (const host::AudioClipRef& clip : SoundEffectList) {
        // The comparison is exact and case-sensitive; a name that matches no clip plays nothing
        // and reports no error.
        if (clip.name == clipToPlay) {
            sfxData->PlayOneShot(clip);
        }
    }
}

void ManagerAudio::PlayFanfare() {
    if (fanfareList.empty()) {
        return;
    }
    // The drawn number is used as an index without a check, which is why the empty list had to
    // return earlier: no index is valid there.
    const int i = GetEngine().GetRandom().Range(0, static_cast<int>(fanfareList.size()));
    musicData->PlayOneShot(fanfareList[static_cast<std::size_t>(i)]);
}

void ManagerAudio::SetVolumeSFX(float value) {
    sfxData->SetVolume(value);
}

void ManagerAudio::SetVolumeMusic(float value) {
    musicData->SetVolume(value);
}

void ManagerAudio::Describe(host::TypeDescription<ManagerAudio>& d) {
    d.Field("SoundEffectList", &ManagerAudio::SoundEffectList);
    d.Field("fanfareList", &ManagerAudio::fanfareList);
    d.Method("PlaySoundEffect", &ManagerAudio::PlaySoundEffect);
    d.Method("PlayFanfare", &ManagerAudio::PlayFanfare);
    d.Method("SetVolumeSFX", &ManagerAudio::SetVolumeSFX);
    d.Method("SetVolumeMusic", &ManagerAudio::SetVolumeMusic);
}

}  // namespace cauldron
