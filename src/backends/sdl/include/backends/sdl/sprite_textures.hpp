#pragma once
// Textures of the catalogue's sprites, drawn the first time a sprite is shown and kept for the
// rest of the run.

#include <map>
#include <string>
#include <string_view>

#include "backends/sdl/sdl_handles.hpp"
#include "host/scene/asset_provider.hpp"

namespace backends::sdl {

/// One sprite as a texture.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;  ///< owned by the cache
    int width = 0;                   ///< pixels
    int height = 0;                  ///< pixels
    int border = 0;                  ///< nine-slice border, pixels (0: stretch all)
};

class SpriteTextures {
  public:
    SpriteTextures(SDL_Renderer* renderer, const host::AssetProvider& catalogue);

    /// The texture of sprite `name`, or null when the catalogue has no such sprite (a scene
    /// file that passed the loader always names real ones).
    const SpriteTexture* Get(std::string_view name);
    /// Draws every sprite of the catalogue now, so that no frame waits for one later.
    void Preload();

  private:
    const SpriteTexture* Upload(const std::string& key, const host::Bitmap& image);

    struct Entry {
        TextureHandle handle;
        SpriteTexture info;
    };
    SDL_Renderer* renderer_;
    const host::AssetProvider& catalogue_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace backends::sdl
