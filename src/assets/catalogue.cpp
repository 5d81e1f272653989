/*
 * Answers lookups by name for sprites, sounds and videos, and makes the first two on request.
 * Sprites and sounds come from recipe tables searched from the front, so the first entry wins if a
 * name occurs twice; the video list is held in the catalogue itself. The Has queries share their
 * lookup with DrawSprite and Synthesize, so a name they accept is never rejected there as unknown.
 */
#include "assets/catalogue.hpp"

#include <algorithm>
#include <stdexcept>

#include "assets/sound_recipes.hpp"
#include "assets/sprite_recipes.hpp"
#include "assets/synth.hpp"
#include "assets/video_clips.hpp"

namespace assets {

namespace {

// The result points into the table that SpriteRecipes() hands out, so that table must outlive the
// call; null means no exact, case-sensitive match.
const SpriteRecipe* FindSprite(std::string_view name) {
    for (const SpriteRecipe& r : SpriteRecipes()) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

const SoundRecipe* FindSound(std::string_view name) {
    for (const SoundRecipe& r : SoundRecipes()) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

}  // namespace

Catalogue::Catalogue() : videos_(VideoClips()) {}

bool Catalogue::HasSprite(std::string_view name) const {
    return FindSprite(name) != nullptr;
}

bool Catalogue::HasSound(std::string_view name) const {
    return FindSound(name) != nullptr;
}

// An empty optional means an unknown name, which keeps it apart from a clip whose length is zero.
std::optional<float> Catalogue::VideoLength(std::string_view name) const {
    const host::VideoClipInfo* v = Video(name);
    return v != nullptr ? std::optional<float>(v->lengthSeconds) : std::nullopt;
}

std::vector<std::string> Catalogue::SpriteNames() const {
    std::vector<std::string> names;
    for (const SpriteRecipe& r : SpriteRecipes()) {
        names.emplace_back(r.name);
    }
    return names;
}

std::vector<std::string> Catalogue::SoundNames() const {
    std::vector<std::string> names;
    for (const SoundRecipe& r : SoundRecipes()) {
        names.emplace_back(r.name);
    }
    return names;
}

std::vector<std::string> Catalogue::VideoNames() const {
    std::vector<std::string> names;
    for (const host::VideoClipInfo& v : videos_) {
        names.push_back(v.name);
    }
    return names;
}

Image Catalogue::DrawSprite(std::string_view name) const {
    const SpriteRecipe* r = FindSprite(name);
    if (r == nullptr) {
        throw std::invalid_argument("no sprite named \"" + std::string(name) + "\"");
    }
    return r->draw();
}

host::SoundClip Catalogue::Synthesize(std::string_view name) const {
    const SoundRecipe* r = FindSound(name);
    if (r == nullptr) {
        throw std::invalid_argument("no sound clip named \"" + std::string(name) + "\"");
    }
    synth::Signal signal = r->make();
    // Every clip is levelled to its recipe's peak so that effects sit at one loudness and the
    // music under them; the limiter only catches what a mix pushed above that.
    synth::Normalize(signal, r->peak);
    // Runs after Normalize, so that it sees the final level, and before ToPcm, while the signal
    // can still be shaped.
    synth::SoftLimit(signal, 0.9f);
    host::SoundClip clip;
    clip.name = std::string(r->name);
    clip.sampleRate = synth::kSampleRate;
    clip.samples = synth::ToPcm(signal);
    return clip;
}

const host::VideoClipInfo* Catalogue::Video(std::string_view name) const {
    const auto it = std::find_if(videos_.begin(), videos_.end(),
                                 [name](const host::VideoClipInfo& v) { return v.name == name; });
    // Points into videos_, so adding or removing clips after construction would leave callers with
    // dangling pointers.
    return it != videos_.end() ? &*it : nullptr;
}

}  // namespace assets
