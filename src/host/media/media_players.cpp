// Audio sources and video players: what they start goes to the audio device and the trace.

#include <algorithm>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/media/audio_source.hpp"
#include "host/media/video_player.hpp"
#include "host/scene/asset_catalogue.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

// Leaves `playing_` alone, so IsPlaying does not report one-shots.
void AudioSource::PlayOneShot(const AudioClipRef& c) {
    if (!c) {
        return;
    }
    GetEngine().Trace(TraceKind::Sound, c.name);
    GetEngine().Audio().Play(GetObject().Id(), c.name, HeardVolume(), false);
}

void AudioSource::Play() {
    if (!clip) {
        return;
    }
    // Only a looping clip counts as playing; starting a clip that does not loop clears the mark.
    playing_ = loop;
    GetEngine().Trace(TraceKind::Sound, clip.name);
    GetEngine().Audio().Play(GetObject().Id(), clip.name, HeardVolume(), loop);
}

void AudioSource::Stop() {
    playing_ = false;
    // The device is addressed by the object's id, the same one that both play calls pass.
    GetEngine().Audio().Stop(GetObject().Id());
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SendVolume();
}

float AudioSource::HeardVolume() const {
    return volume_ * GetEngine().GetAudioMix().Gain(bus);
}

void AudioSource::SendVolume() {
    GetEngine().Audio().SetVolume(GetObject().Id(), HeardVolume());
}

void AudioSource::Describe(TypeDescription<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip);
    d.Field("loop", &AudioSource::loop);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Field("bus", &AudioSource::bus);
    // Bound to the member itself, so a value set through this description bypasses the clamp in
    // SetVolume; the range is given here instead.
    d.Field("volume", &AudioSource::volume_).Range(0.0, 1.0);
}

void VideoPlayer::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::Play() {
    const AssetCatalogue* assets = GetEngine().Assets();
    // Without a catalogue or a known length the clip counts as 0 seconds long, so the next Update
    // that runs ends it.
    const auto length = assets != nullptr ? assets->VideoLength(clip.name) : std::nullopt;
    length_ = length.value_or(0.0f);
    // Playing again during a play restarts it without raising the end event for the first.
    time_ = 0.0f;
    playing_ = true;
    GetEngine().Trace(TraceKind::Video, clip.name);
}

void VideoPlayer::SkipToEnd() {
    if (playing_) {
        // Only moves the time; Update then sees the end and raises the event, so a skipped clip
        // finishes the same way as one played through. When nothing plays, this does nothing.
        time_ = length_;
    }
}

void VideoPlayer::Update() {
    if (!playing_) {
        return;
    }
    time_ += GetEngine().DeltaTime();
    // The slack makes a 3-second clip end after exactly 180 frames.
    if (time_ + Engine::kFrameSumSlack >= length_) {
        // The state is settled before the handlers run, so one that calls Play starts a new clip
        // that nothing here overwrites afterwards.
        time_ = length_;
        playing_ = false;
        loopPointReached.Invoke(*this);
    }
}

void VideoPlayer::Describe(TypeDescription<VideoPlayer>& d) {
    d.Field("clip", &VideoPlayer::clip);
    d.Field("playOnAwake", &VideoPlayer::playOnAwake);
    d.Field("title", &VideoPlayer::title);
    d.Field("subtitle", &VideoPlayer::subtitle);
}

}  // namespace host
