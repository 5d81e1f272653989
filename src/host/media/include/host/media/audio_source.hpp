#pragma once
// Plays sound clips: overlapping one-shots and one looping clip, all at the source's volume
// times the level of its bus in the engine's mix.

#include "host/core/audio_mix.hpp"
#include "host/core/component.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {

template <class C>
class TypeDescription;

class AudioSource : public Component {
  public:
    AudioClipRef clip;                 ///< the clip `Play` starts
    bool loop = false;                 ///< `Play` repeats the clip
    bool playOnAwake = false;          ///< `Play` at creation
    AudioBus bus = AudioBus::Effects;  ///< whose level in the mix applies

    void Awake() override;
    /// Plays `c` once, overlapping whatever plays already; an empty clip plays nothing.
    void PlayOneShot(const AudioClipRef& c);
    /// Starts `clip` (looping when `loop`).
    void Play();
    /// Stops everything this source plays.
    void Stop();
    /// True between `Play` of a looping clip and `Stop`.
    bool IsPlaying() const { return playing_; }
    /// Volume, 0–1.
    float Volume() const { return volume_; }
    /// Sets the volume, kept within 0–1, for everything this source plays.
    void SetVolume(float volume);
    /// What the device plays it at: the volume times its bus's gain in the mix, 0–1.
    float HeardVolume() const;
    /// Sends `HeardVolume` to the device, for what plays now and later (after a mix change).
    void SendVolume();
    /// A new mix reaches what plays now as `SendVolume`.
    void OnAudioMixChanged() override { SendVolume(); }

    static void Describe(TypeDescription<AudioSource>& d);

  private:
    float volume_ = 1.0f;
    bool playing_ = false;
};

}  // namespace host
