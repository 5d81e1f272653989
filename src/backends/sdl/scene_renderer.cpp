/*
 * Draws a whole frame and lists the sprites a scene uses. Draw clears the screen, then shows
 * either the playing video's title picture or the world with the UI over it, clipped to the
 * letterbox, and last the countdown on top. The painter and the text drawing share copies_, and
 * the world, UI and titles share sprites_. A frame ends with EndFrame on the copies and then on
 * the text, so Draw must run to its end each time.
 */
#include "backends/sdl/scene_renderer.hpp"

#include <cmath>
#include <set>
#include <string>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/media/video_player.hpp"
#include "host/render/animator.hpp"
#include "host/render/particle_system.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/image.hpp"

namespace backends::sdl {

// Goes through all objects without stopping, so when several active players are running the last
// one in object order wins. Null means that no video plays.
host::VideoPlayer* PlayingVideo(const host::Engine& engine) {
    host::VideoPlayer* playing = nullptr;
    for (host::Object* o : engine.Objects()) {
        if (!o->ActiveInHierarchy()) {
            continue;
        }
        if (auto* v = o->GetComponent<host::VideoPlayer>(); v != nullptr && v->IsPlaying()) {
            playing = v;
        }
    }
    return playing;
}

// Collects names from inactive objects too, since active state is not asked here. Each name
// appears once, in the order first met, and an animator adds the sprite of every state, not just
// the current one.
std::vector<std::string> SceneSprites(const host::Engine& engine) {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    const auto add = [&](const host::SpriteRef& ref) {
        // Empty references are skipped; insert reports through second whether the name is new.
        if (ref && seen.insert(ref.name).second) {
            names.push_back(ref.name);
        }
    };
    for (const host::Object* o : engine.Objects()) {
        for (const auto& c : o->Components()) {
            if (const auto* sr = dynamic_cast<const host::SpriteRenderer*>(c.get())) {
                add(sr->sprite);
            } else if (const auto* image = dynamic_cast<const host::Image*>(c.get())) {
                add(image->sprite);
            } else if (const auto* ps = dynamic_cast<const host::ParticleSystem*>(c.get())) {
                add(ps->sprite);
            } else if (const auto* animator = dynamic_cast<const host::Animator*>(c.get())) {
                for (const host::AnimatorState& state : animator->states) {
                    add(state.sprite);
                }
            }
        }
    }
    return names;
}

// The same walk as SceneSprites, but for Image components alone.
std::vector<std::string> ImageSprites(const host::Engine& engine) {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> seen;
    for (const host::Object* o : engine.Objects()) {
        for (const auto& c : o->Components()) {
            if (const auto* image = dynamic_cast<const host::Image*>(c.get());
                image != nullptr && image->sprite && seen.insert(image->sprite.name).second) {
                names.push_back(image->sprite.name);
            }
        }
    }
    return names;
}

SceneRenderer::SceneRenderer(Window& window, const host::AssetProvider& catalogue)
    : window_(window),
      catalogue_(catalogue),
      sprites_(window.Renderer(), catalogue),
      copies_(window.Renderer()),
      text_(window.Renderer(), CC_FONT_FILE, copies_),
      world_(sprites_),
      ui_(sprites_, text_),
      titles_(sprites_, text_) {}

// Sizes are canvas units times the scale: at scale 0.5 the band starts 195 pixels below the
// letterbox's top edge and is 150 high, with digits of 120.
void SceneRenderer::DrawCountdown(const Countdown& countdown) {
    SDL_Renderer* r = window_.Renderer();
    const Letterbox box = window_.CurrentLetterbox();
    // A dim band across the middle keeps the number readable over any arena.
    const SDL_FRect band{box.offset.x, box.offset.y + 390.0f * box.scale, kLogicalWidth * box.scale,
                         300.0f * box.scale};
    // The band is translucent (alpha 150 of 255), so blending must be on or it would cover the
    // arena completely.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 10, 8, 20, 150);
    SDL_RenderFillRectF(r, &band);
    TextStyle style;
    style.pixelSize = 240.0f * box.scale;
    style.color = {1.0f, 0.86f, 0.45f, 1.0f};
    style.bold = true;
    const std::string text = std::to_string(countdown.number);
    if (!countdown.bothEnds) {
        text_.Draw(text, band, style);
        return;
    }
    // The players sit at the screen's short ends: each reads the number on their own half,
    // turned toward them, as the arena's texts for both ends are.
    const float half = band.w * 0.5f;
    // The left half is turned one quarter and the right half one quarter the other way, so the two
    // numbers stand opposite each other.
    style.quarterTurns = 1;
    text_.Draw(text, {band.x, band.y, half, band.h}, style);
    style.quarterTurns = -1;
    text_.Draw(text, {band.x + half, band.y, half, band.h}, style);
}

// The order of the steps is the stacking order: what is drawn later covers what came before.
void SceneRenderer::Draw(const host::Engine& engine, double seconds,
                         std::span<const LineStandIn> standIns, const AlsoShown& alsoShown,
                         Countdown countdown) {
    SDL_Renderer* r = window_.Renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const Letterbox box = window_.CurrentLetterbox();
    const Painter painter(r, box, &copies_);
    // Nothing is drawn on the bars, however far a sprite reaches past the screen's edge.
    const SDL_Rect clip{static_cast<int>(std::lround(box.offset.x)),
                        static_cast<int>(std::lround(box.offset.y)),
                        static_cast<int>(std::lround(kLogicalWidth * box.scale)),
                        static_cast<int>(std::lround(kLogicalHeight * box.scale))};
    SDL_RenderSetClipRect(r, &clip);
    // A playing video replaces both world and UI. If the catalogue does not know its clip, nothing
    // is drawn in their place and the frame stays black, apart from a countdown.
    if (const host::VideoPlayer* video = PlayingVideo(engine)) {
        if (const host::VideoClipInfo* clip = catalogue_.Video(video->clip.name)) {
            // The game may name the players on a clip (a tournament's pairing or winner).
            host::VideoClipInfo shown = *clip;
            // The catalogue's entry is shared and const, so the player's own title and subtitle go
            // into a copy; an empty one leaves the catalogue's text.
            if (!video->title.empty()) {
                shown.title = video->title;
            }
            if (!video->subtitle.empty()) {
                shown.subtitle = video->subtitle;
            }
            titles_.Draw(shown, video->Time(), painter);
        }
    } else {
        world_.Draw(engine, painter, standIns);
        // The caret shows for half a second, then hides for half a second.
        ui_.Draw(engine, painter, std::fmod(seconds, 1.0) < 0.5, alsoShown);
    }
    // The clip would otherwise stay set on the renderer; the countdown is drawn without it.
    SDL_RenderSetClipRect(r, nullptr);
    // A number of zero or less means that no countdown is running.
    if (countdown.number > 0) {
        DrawCountdown(countdown);
    }
    // Copies first: a line the text painter forgets now was not drawn in this frame either.
    copies_.EndFrame();
    text_.EndFrame();
}

}  // namespace backends::sdl
