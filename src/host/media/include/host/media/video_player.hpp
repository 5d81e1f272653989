#pragma once
// Plays a video clip (a title sequence of fixed length) and signals its end.

#include <string>

#include "host/core/component.hpp"
#include "host/core/event.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {

template <class C>
class TypeDescription;

class VideoPlayer : public Component {
  public:
    VideoClipRef clip;         ///< what `Play` plays
    bool playOnAwake = false;  ///< `Play` at creation
    std::string title;         ///< shown instead of the clip's own title line when not empty
    std::string subtitle;      ///< shown instead of the clip's own second line when not empty
    Event<VideoPlayer&> loopPointReached;  ///< handlers run once when a play reaches its end

    void Awake() override;
    /// Advances playback and raises the end event.
    void Update() override;
    /// Plays `clip` from its start; a clip of unknown length ends in the next frame.
    void Play();
    /// Stops without raising the end event.
    void Stop() { playing_ = false; }
    /// Jumps to the end (a player skipped it); the end event fires in this frame's update.
    void SkipToEnd();
    /// True while a clip plays.
    bool IsPlaying() const { return playing_; }
    /// Seconds played of the current clip.
    float Time() const { return time_; }
    /// Length of the current clip in seconds.
    float Length() const { return length_; }

    static void Describe(TypeDescription<VideoPlayer>& d);

  private:
    bool playing_ = false;
    float time_ = 0.0f;
    float length_ = 0.0f;
};

}  // namespace host
