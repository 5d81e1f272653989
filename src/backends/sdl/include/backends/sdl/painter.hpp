#pragma once
// Drawing primitives in output pixels shared by the world, the interface and the title
// sequences: tinted and nine-sliced textures, filled rectangles, coloured triangle lists.
// Textures go through the frame's sized copies where there are any (the software renderer).

#include <vector>

#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/sized_copies.hpp"
#include "backends/sdl/sprite_textures.hpp"
#include "host/core/vec.hpp"

namespace backends::sdl {

/// A colour as SDL's 8-bit channels, clamped.
SDL_Color ToSdlColor(host::Color c);

class Painter {
  public:
    /// Draws with `renderer` into `box`; textures through `copies` when not null.
    Painter(SDL_Renderer* renderer, const Letterbox& box, SizedCopies* copies = nullptr)
        : renderer_(renderer), box_(box), copies_(copies) {}

    /// The renderer drawn with.
    SDL_Renderer* Renderer() const { return renderer_; }
    /// The letterbox in use.
    const Letterbox& Box() const { return box_; }
    /// Output rectangle of a logical rectangle given by its centre and size (y up).
    SDL_FRect RectFromCentre(host::Vec2 centre, host::Vec2 size) const;

    /// Draws `sprite` over `dst` tinted by `tint`; mirrored when `flipX` / `flipY`.
    void Texture(const SpriteTexture& sprite, const SDL_FRect& dst, host::Color tint,
                 bool flipX = false, bool flipY = false) const;
    /// Draws `sprite` over `dst` keeping its border at `borderScale` output pixels per sprite
    /// pixel (nine-slice); a sprite without border is stretched.
    void NineSlice(const SpriteTexture& sprite, const SDL_FRect& dst, host::Color tint,
                   float borderScale) const;
    /// Draws the part of `sprite` selected by `src` (texture pixels) over `dst`.
    void TexturePart(const SpriteTexture& sprite, const SDL_Rect& src, const SDL_FRect& dst,
                     host::Color tint) const;
    /// Fills `dst` with `color`.
    void Fill(const SDL_FRect& dst, host::Color color) const;
    /// Draws triangles (three indices each) with `texture` (null: untextured).
    void Triangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                   SDL_Texture* texture = nullptr) const;

  private:
    void Copy(SDL_Texture* texture, const SDL_FRect& dst, const CopyLook& look) const;

    SDL_Renderer* renderer_;
    Letterbox box_;
    SizedCopies* copies_;
};

}  // namespace backends::sdl
