/*
 * Keeps the sprites at the bottom of the screen in one texture, so that frames in which they do
 * not change need a single copy. Draw compares the new list with the previous one, counts for how
 * many frames each sprite has stayed the same, and calls Rebuild once a longer unchanged run is
 * ready. Its result is how many sprites from the front of the list are already on the screen; the
 * rest still have to be painted over them. A result of 0 means that just the background was
 * filled.
 */
#include "backends/sdl/static_layer.hpp"

#include <algorithm>
#include <cmath>

#include "backends/sdl/renderer_choice.hpp"

namespace backends::sdl {

namespace {

bool SameRect(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameColor(host::Color a, host::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Rounds both edges and takes the size between them. With x = 0.4 and w = 10.2 the right edge is
// 10.6, so the result covers 0 to 11; rounding w by itself would stop at 10.
SDL_Rect Pixels(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0,
            static_cast<int>(std::lround(r.y + r.h)) - y0};
}

}  // namespace

void SpriteDraw::Paint(const Painter& painter) const {
    // A sprite with a border goes through NineSlice, which is given no flips, so flipX and flipY
    // count just for sprites without one.
    if (sprite->border > 0) {
        painter.NineSlice(*sprite, dst, tint, borderScale);
    } else {
        painter.Texture(*sprite, dst, tint, flipX, flipY);
    }
}

bool SpriteDraw::operator==(const SpriteDraw& other) const {
    return sprite == other.sprite && SameRect(dst, other.dst) && SameColor(tint, other.tint) &&
           flipX == other.flipX && flipY == other.flipY && borderScale == other.borderScale;
}

std::size_t StaticLayer::Draw(const Painter& painter, const SDL_FRect& screen,
                              host::Color background, const std::vector<SpriteDraw>& bottom) {
    // A texture belongs to the renderer that created it, so a new renderer drops it and asks again
    // whether the layer is worth using.
    if (painter.Renderer() != askedOf_) {
        askedOf_ = painter.Renderer();
        used_ = RendersOnProcessor(askedOf_);
        valid_ = false;
        texture_.reset();
    }
    if (!used_) {
        painter.Fill(screen, background);
        return 0;
    }
    // A new screen or background makes every sprite start settling afresh.
    const bool sameScreen = SameRect(screen, screen_) && SameColor(background, background_);
    if (!sameScreen) {
        valid_ = false;
        last_.clear();
        screen_ = screen;
        background_ = background;
    }
    std::vector<int> stillFor(bottom.size(), 0);
    std::size_t settled = 0;
    // The loop ends at the first sprite that differs, which leaves it and all those after it at 0.
    // If sprite 2 moves, sprites 0 and 1 go on counting while 2 and later start again.
    for (std::size_t i = 0; i < bottom.size() && i < last_.size() && bottom[i] == last_[i]; ++i) {
        stillFor[i] = stillFor_[i] + 1;
        if (stillFor[i] >= kSettleFrames && settled == i) {
            settled = i + 1;
        }
    }
    // Must come before Rebuild, which paints from last_.
    last_ = bottom;
    stillFor_ = std::move(stillFor);

    // The texture is of use only while its sprites are still the front of the list, in the same
    // order; sprites added after them do no harm.
    const bool stillHeld = valid_ && held_.size() <= bottom.size() &&
                           std::equal(held_.begin(), held_.end(), bottom.begin());
    if (!stillHeld) {
        valid_ = false;
    }
    if (settled > Held() && Rebuild(painter, settled)) {
        held_.assign(bottom.begin(), bottom.begin() + static_cast<std::ptrdiff_t>(settled));
        valid_ = true;
    }
    if (valid_) {
        CopyTo(painter);
        return held_.size();
    }
    painter.Fill(screen, background);
    return 0;
}

bool StaticLayer::Rebuild(const Painter& painter, std::size_t count) {
    SDL_Renderer* r = painter.Renderer();
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(r, &width, &height) != 0 || SDL_RenderTargetSupported(r) == 0) {
        return false;
    }
    if (!texture_ || width != width_ || height != height_) {
        texture_.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         width, height));
        if (!texture_) {
            return false;
        }
        // Copied one to one: no filtering may blur it.
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        width_ = width;
        height_ = height;
    }
    SDL_Texture* const previous = SDL_GetRenderTarget(r);
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    if (SDL_SetRenderTarget(r, texture_.get()) != 0) {
        return false;
    }
    // The caller's clip is set on the texture too, and put back once the old target returns.
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    painter.Fill(screen_, background_);
    for (std::size_t i = 0; i < count; ++i) {
        last_[i].Paint(painter);
    }
    SDL_SetRenderTarget(r, previous);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    return true;
}

void StaticLayer::CopyTo(const Painter& painter) const {
    const SDL_Rect area = Pixels(screen_);
    SDL_RenderCopy(painter.Renderer(), texture_.get(), &area, &area);
}

}  // namespace backends::sdl
