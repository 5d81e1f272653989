#include "backends/sdl/sprite_textures.hpp"

#include <vector>

namespace backends::sdl {

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const host::AssetProvider& catalogue)
    : renderer_(renderer), catalogue_(catalogue) {}

const SpriteTexture* SpriteTextures::Get(std::string_view name) {
    if (const auto it = entries_.find(name); it != entries_.end()) {
        return &it->second.info;
    }
    if (!catalogue_.HasSprite(name)) {
        return nullptr;
    }
    return Upload(std::string(name), catalogue_.DrawSprite(name));
}

void SpriteTextures::Preload() {
    for (const std::string& name : catalogue_.SpriteNames()) {
        Get(name);
    }
}

const SpriteTexture* SpriteTextures::Upload(const std::string& key, const host::Bitmap& image) {
    // The catalogue packs 0xRRGGBBAA words; RGBA8888 is that layout as a 32-bit word.
    TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                            SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) {
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(),
                      image.width * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    Entry entry;
    entry.info = {texture.get(), image.width, image.height, image.border};
    entry.handle = std::move(texture);
    const auto [it, inserted] = entries_.emplace(key, std::move(entry));
    (void)inserted;
    return &it->second.info;
}

}  // namespace backends::sdl
