#pragma once
// The listener's levels for the whole run: every audio source belongs to a bus, and plays at
// its own volume times its bus's level, or not at all while the mix is muted. The engine owns
// the mix, so levels set in the menu still hold in the arena.

namespace host {

/// What a source plays: sound effects (and jingles) or music.
enum class AudioBus { Effects, Music };

class AudioMix {
  public:
    /// The level of `bus`, 0–1 (1 at start).
    float Level(AudioBus bus) const { return bus == AudioBus::Music ? music_ : effects_; }
    /// Sets the level of `bus`, kept within 0–1.
    void SetLevel(AudioBus bus, float level);
    /// True while nothing is heard.
    bool Muted() const { return muted_; }
    /// Mutes or unmutes everything; the levels stay as they are.
    void SetMuted(bool muted) { muted_ = muted; }
    /// The factor a source on `bus` plays at: its level, or 0 while muted.
    float Gain(AudioBus bus) const { return muted_ ? 0.0f : Level(bus); }

  private:
    float effects_ = 1.0f;
    float music_ = 1.0f;
    bool muted_ = false;
};

}  // namespace host
