#pragma once
// The bottom of the world drawn once and reused: the camera's background and the sprites
// under everything else (floor, walls, cauldrons) stand still for most of a match, yet
// redrawing them costs the most of a frame without a GPU (a full-screen floor blended pixel by
// pixel). Sprites that have stood still, each with everything under it, for half a second
// are drawn into a texture of the screen's size, which later frames copy while the same
// sprites are drawn in the same places; whatever changes is drawn directly until it settles.
// The pixels are the same as drawing every sprite directly.
// Only a renderer that draws on the processor keeps the layer: a GPU copies a screen-sized
// texture for what the few sprites cost it, and each rebuild switches the render target, which
// waits for the GPU to finish (in a browser, a stall of the page's thread of 10-30 ms).

#include <cstddef>
#include <vector>

#include "backends/sdl/painter.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/sprite_textures.hpp"

namespace backends::sdl {

/// One sprite as drawn: everything that decides its pixels.
struct SpriteDraw {
    const SpriteTexture* sprite = nullptr;  ///< never null
    SDL_FRect dst{};                        ///< output pixels
    host::Color tint;                       ///< colour and alpha the sprite is multiplied by
    bool flipX = false;                     ///< mirrored left to right
    bool flipY = false;                     ///< mirrored top to bottom
    float borderScale = 0.0f;  ///< output pixels per border pixel of a nine-slice sprite

    /// Paints it with `painter`.
    void Paint(const Painter& painter) const;
    /// True when both paint the same pixels (the same sprite, place, tint and flips).
    bool operator==(const SpriteDraw& other) const;
};

class StaticLayer {
  public:
    /// Frames a sprite (and all under it) must stand still before it is drawn into the layer.
    static constexpr int kSettleFrames = 30;

    /// Fills `screen` (output pixels) with `background` and paints the leading part of
    /// `bottom` (the frame's first sprites, in drawing order) that the layer holds, from the
    /// layer where it can (never on a GPU's renderer). Returns how many of `bottom` are
    /// painted: the caller paints the rest and everything above.
    std::size_t Draw(const Painter& painter, const SDL_FRect& screen, host::Color background,
                     const std::vector<SpriteDraw>& bottom);
    /// Sprites the layer holds now (0 when it holds none).
    std::size_t Held() const { return valid_ ? held_.size() : 0; }

  private:
    bool Rebuild(const Painter& painter, std::size_t count);
    void CopyTo(const Painter& painter) const;

    SDL_Renderer* askedOf_ = nullptr;  // the renderer `used_` was decided for
    bool used_ = false;                // it draws on the processor: the layer pays there
    TextureHandle texture_;
    int width_ = 0;  // output pixels of the texture
    int height_ = 0;
    bool valid_ = false;
    std::vector<SpriteDraw> held_;  // what the texture shows over the background
    std::vector<SpriteDraw> last_;  // the previous frame's bottom sprites
    std::vector<int> stillFor_;     // frames each of `last_` stood still with all under it
    SDL_FRect screen_{};            // what the layer was drawn for
    host::Color background_;
};

}  // namespace backends::sdl
