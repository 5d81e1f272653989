#include "backends/sdl/sized_copies.hpp"

#include <cstring>

namespace backends::sdl {

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::strcmp(info.name, "software") == 0 && SDL_RenderTargetSupported(renderer);
}

Uint32 Packed(SDL_Color c) {
    return (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | Uint32{c.a};
}

// The whole output pixels a draw covers, as SDL's software renderer rounds them (each of
// position and size cut towards zero); a quarter turn swaps the sides about the centre.
SDL_Rect Covered(const SDL_FRect& dst, int quarterTurns) {
    if (quarterTurns == 0) {
        return {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                static_cast<int>(dst.h)};
    }
    const float cx = dst.x + dst.w * 0.5f;
    const float cy = dst.y + dst.h * 0.5f;
    return {static_cast<int>(cx - dst.h * 0.5f), static_cast<int>(cy - dst.w * 0.5f),
            static_cast<int>(dst.h), static_cast<int>(dst.w)};
}

}  // namespace

SizedCopies::SizedCopies(SDL_Renderer* renderer)
    : renderer_(renderer), keeps_(renderer != nullptr && IsSoftware(renderer)) {}

std::size_t SizedCopies::Held() const {
    std::size_t held = 0;
    for (const auto& entry : copies_) {
        held += entry.second.texture ? 1 : 0;
    }
    return held;
}

void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst,
                 const CopyLook& look) {
    SDL_SetTextureColorMod(texture, look.mod.r, look.mod.g, look.mod.b);
    SDL_SetTextureAlphaMod(texture, look.mod.a);
    const SDL_Rect* src = look.src.w > 0 ? &look.src : nullptr;
    if (look.flip == SDL_FLIP_NONE && look.quarterTurns == 0) {
        SDL_RenderCopyF(renderer, texture, src, &dst);
    } else {
        SDL_RenderCopyExF(renderer, texture, src, &dst, 90.0 * look.quarterTurns, nullptr,
                          look.flip);
    }
}

TextureHandle SizedCopies::Make(SDL_Texture* texture, int width, int height,
                                const CopyLook& look) const {
    // The window's own layout with straight alpha: SDL blends it by its fast path.
    TextureHandle copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy) {
        return copy;
    }
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    // The copy may be made in the middle of drawing another target (the static layer): its
    // target, clip and draw colour are put back as they were.
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    if (SDL_SetRenderTarget(renderer_, copy.get()) != 0) {
        return nullptr;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Stretched, tinted, mirrored and turned as the direct draw would be, but written as they
    // are instead of blended: the tint's alpha stays in the copy's alpha.
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const SDL_FRect inside = look.quarterTurns == 0
                                 ? SDL_FRect{0.0f, 0.0f, w, h}
                                 : SDL_FRect{(w - h) * 0.5f, (h - w) * 0.5f, h, w};
    DrawTexture(renderer_, texture, inside, look);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    return copy;
}

void SizedCopies::Draw(SDL_Texture* texture, const SDL_FRect& dst, const CopyLook& look) {
    const SDL_Rect out = Covered(dst, look.quarterTurns);
    if (!keeps_ || out.w <= 0 || out.h <= 0) {
        DrawTexture(renderer_, texture, dst, look);
        return;
    }
    const Key key{texture, look.src.x, look.src.y,       look.src.w, look.src.h,
                  out.w,   out.h,      Packed(look.mod), look.flip,  look.quarterTurns};
    const auto [it, first] = copies_.try_emplace(key);
    Copy& copy = it->second;
    copy.used = true;
    if (first) {
        // Seen once: it may never repeat (a sprite growing, a tint fading).
        DrawTexture(renderer_, texture, dst, look);
        return;
    }
    if (!copy.texture) {
        const std::size_t bytes = static_cast<std::size_t>(out.w) * out.h * 4;
        if (bytes_ + bytes > kMaxBytes) {
            DrawTexture(renderer_, texture, dst, look);
            return;
        }
        copy.texture = Make(texture, out.w, out.h, look);
        if (!copy.texture) {
            // The renderer cannot make target textures after all: draw everything directly.
            keeps_ = false;
            copies_.clear();
            bytes_ = 0;
            DrawTexture(renderer_, texture, dst, look);
            return;
        }
        bytes_ += bytes;
    }
    SDL_RenderCopy(renderer_, copy.texture.get(), nullptr, &out);
}

void SizedCopies::EndFrame() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.texture) {
            int w = 0;
            int h = 0;
            SDL_QueryTexture(it->second.texture.get(), nullptr, nullptr, &w, &h);
            bytes_ -= static_cast<std::size_t>(w) * h * 4;
        }
        it = copies_.erase(it);
    }
}

}  // namespace backends::sdl
