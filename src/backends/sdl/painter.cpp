/*
 * Turns drawing requests into SDL calls on one renderer. RectFromCentre takes canvas units with y
 * up through the letterbox; the drawing methods expect rectangles already in output pixels.
 * Textured rectangles all pass through Copy, while fills and triangles go to the renderer
 * directly.
 */
#include "backends/sdl/painter.hpp"

#include <algorithm>
#include <cmath>

namespace backends::sdl {

namespace {

// Clamping first keeps the cast in range: 0.5 gives 127.5 and rounds to 128, and 1.7 gives 255.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SDL_Color ToSdlColor(host::Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_FRect Painter::RectFromCentre(host::Vec2 centre, host::Vec2 size) const {
    const host::Vec2 topLeft = box_.ToOutput({centre.x - size.x * 0.5f, centre.y + size.y * 0.5f});
    return {topLeft.x, topLeft.y, size.x * box_.scale, size.y * box_.scale};
}

void Painter::Copy(SDL_Texture* texture, const SDL_FRect& dst, const CopyLook& look) const {
    // With copies_ set, the copy is handed to it instead of being drawn here.
    if (copies_ != nullptr) {
        copies_->Draw(texture, dst, look);
        return;
    }
    DrawTexture(renderer_, texture, dst, look);
}

void Painter::Texture(const SpriteTexture& sprite, const SDL_FRect& dst, host::Color tint,
                      bool flipX, bool flipY) const {
    CopyLook look;
    look.mod = ToSdlColor(tint);
    look.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                              (flipY ? SDL_FLIP_VERTICAL : 0));
    Copy(sprite.texture, dst, look);
}

// Cuts the sprite into a 3 by 3 grid: corners keep their proportions, edges stretch along one axis
// and the middle along both. A sprite without a border is stretched whole.
void Painter::NineSlice(const SpriteTexture& sprite, const SDL_FRect& dst, host::Color tint,
                        float borderScale) const {
    if (sprite.border <= 0) {
        Texture(sprite, dst, tint);
        return;
    }
    CopyLook look;
    look.mod = ToSdlColor(tint);
    const int b = sprite.border;
    // The drawn border may take at most half of either side, or opposite corners would overlap. A
    // border of 20 at scale 1 on a target 30 wide and 100 high becomes 15, which leaves the middle
    // column no width.
    const float out = std::min({static_cast<float>(b) * borderScale, dst.w * 0.5f, dst.h * 0.5f});
    const int srcX[4] = {0, b, sprite.width - b, sprite.width};
    const int srcY[4] = {0, b, sprite.height - b, sprite.height};
    const float dstX[4] = {dst.x, dst.x + out, dst.x + dst.w - out, dst.x + dst.w};
    const float dstY[4] = {dst.y, dst.y + out, dst.y + dst.h - out, dst.y + dst.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            look.src = {srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            const SDL_FRect d{dstX[col], dstY[row], dstX[col + 1] - dstX[col],
                              dstY[row + 1] - dstY[row]};
            // Cells without area, such as that middle column, are skipped.
            if (look.src.w > 0 && look.src.h > 0 && d.w > 0.0f && d.h > 0.0f) {
                Copy(sprite.texture, d, look);
            }
        }
    }
}

void Painter::TexturePart(const SpriteTexture& sprite, const SDL_Rect& src, const SDL_FRect& dst,
                          host::Color tint) const {
    CopyLook look;
    look.src = src;
    look.mod = ToSdlColor(tint);
    Copy(sprite.texture, dst, look);
}

// The blend mode is whatever the renderer has at this moment; it is not set here, so a translucent
// colour depends on it.
void Painter::Fill(const SDL_FRect& dst, host::Color color) const {
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &dst);
}

void Painter::Triangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                        SDL_Texture* texture) const {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    if (texture != nullptr) {
        // Colour comes from the vertices, so the texture's own modulation is made neutral; it is
        // not put back afterwards.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace backends::sdl
