#pragma once
// Textures kept at the size, tint, mirroring and quarter turn they are drawn with. SDL's
// software renderer stretches, tints and turns a texture pixel by pixel on every draw (a
// linear stretch through a scratch surface, then a generic blend), which makes a full arena
// of elements and glows cost most of a frame without a GPU; a copy that already holds the
// drawn pixels, in the window's own layout, is blended by SDL's fast path instead. A draw is
// copied once it repeats in two frames in a row, and copies not drawn in a frame are dropped
// at its end, so that a sprite growing or fading never fills the memory. With any other
// renderer (a GPU's, which does all this for free) every draw goes straight through.

#include <SDL.h>

#include <cstddef>
#include <map>
#include <tuple>

#include "backends/sdl/sdl_handles.hpp"

namespace backends::sdl {

/// How one texture is drawn: everything that decides the pixels of its copy.
struct CopyLook {
    SDL_Rect src{0, 0, 0, 0};               ///< texture pixels drawn; w == 0: the whole texture
    SDL_Color mod{255, 255, 255, 255};      ///< colour and alpha the texture is multiplied by
    SDL_RendererFlip flip = SDL_FLIP_NONE;  ///< mirrored left to right and/or top to bottom
    int quarterTurns = 0;  ///< clockwise on the screen about the centre of `dst`: -1, 0 or 1
};

/// Draws `texture` over `dst` (output pixels, before any turn) as `look` says, straight through
/// `renderer`.
void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst,
                 const CopyLook& look);

class SizedCopies {
  public:
    /// Most memory the copies of one frame may take, bytes; beyond it draws go straight.
    static constexpr std::size_t kMaxBytes = std::size_t{48} << 20;

    /// Keeps copies when `renderer` is SDL's software renderer and can draw into textures.
    explicit SizedCopies(SDL_Renderer* renderer);

    /// Draws `texture` over `dst` (output pixels, before any turn) as `look` says, from a copy
    /// when the same draw was made the frame before, else directly. The texture must outlive
    /// the frame it is drawn in.
    void Draw(SDL_Texture* texture, const SDL_FRect& dst, const CopyLook& look);
    /// Ends the frame: forgets the copies and the draws not made in it.
    void EndFrame();
    /// True when draws may come from copies (the software renderer).
    bool Keeps() const { return keeps_; }
    /// Copies held now.
    std::size_t Held() const;

  private:
    // A draw's whole-pixel size and look: what its copy's pixels depend on. The texture's
    // address is part of the key only while the texture lives: a copy not drawn in a frame is
    // dropped at its end, before its texture can be freed and the address reused.
    using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, Uint32, int, int>;
    struct Copy {
        TextureHandle texture;  // null while the draw has been seen only once
        bool used = true;       // drawn in the current frame
    };
    TextureHandle Make(SDL_Texture* texture, int width, int height, const CopyLook& look) const;

    SDL_Renderer* renderer_;
    bool keeps_ = false;
    std::map<Key, Copy> copies_;
    std::size_t bytes_ = 0;
};

}  // namespace backends::sdl
