#include "backends/sdl/sprite_textures.hpp"

#include <chrono>
#include <exception>
#include <utility>

namespace backends::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// The browser build has no threads: there `Pump` draws ahead between frames.
#ifdef __EMSCRIPTEN__
constexpr bool kWorker = false;
#else
constexpr bool kWorker = true;
#endif

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const host::AssetProvider& catalogue)
    : renderer_(renderer), catalogue_(catalogue) {
    for (const std::string& name : catalogue.SpriteNames()) {
        auto sprite = std::make_unique<Sprite>();
        sprite->name = name;
        byName_.emplace(name, sprite.get());
        sprites_.push_back(std::move(sprite));
    }
}

SpriteTextures::~SpriteTextures() {
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void SpriteTextures::Draw(Sprite& sprite) const {
    try {
        sprite.drawn.set_value(catalogue_.DrawSprite(sprite.name));
    } catch (...) {
        sprite.drawn.set_exception(std::current_exception());
    }
}

const SpriteTexture* SpriteTextures::Finish(Sprite& sprite) {
    if (sprite.handle) {
        return &sprite.info;
    }
    if (sprite.failed) {
        return nullptr;
    }
    if (!sprite.claimed.exchange(true)) {
        Draw(sprite);  // asked for before its turn came
    }
    host::Bitmap image;
    try {
        image = sprite.pixels.get();  // waits while the worker draws it
    } catch (const std::exception&) {
        sprite.failed = true;
        return nullptr;
    }
    // The catalogue packs 0xRRGGBBAA words; RGBA8888 is that layout as a 32-bit word.
    TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                            SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture) {
        sprite.failed = true;
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(),
                      image.width * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    sprite.info = {texture.get(), image.width, image.height, image.border};
    sprite.handle = std::move(texture);
    ++ready_;
    return &sprite.info;
}

const SpriteTexture* SpriteTextures::Get(std::string_view name) {
    const auto it = byName_.find(name);
    if (it == byName_.end()) {
        return nullptr;
    }
    Sprite& sprite = *it->second;
    if (!ahead_ || sprite.handle || sprite.failed) {
        return Finish(sprite);
    }
    // Drawing ahead, a frame never waits for a sprite: it shows once it is drawn, a frame or
    // a few later. Where there is no worker, the sprites asked for are drawn first.
    if (sprite.claimed && sprite.pixels.valid() &&
        sprite.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        return Finish(sprite);
    }
    if (!kWorker && !sprite.claimed) {
        wanted_.push_back(&sprite);
    }
    return nullptr;
}

void SpriteTextures::DrawAhead(const std::vector<std::string>& first) {
    if (ahead_) {
        return;
    }
    ahead_ = true;
    for (const std::string& name : first) {
        if (const auto it = byName_.find(name); it != byName_.end()) {
            order_.push_back(it->second);
        }
    }
    for (const auto& sprite : sprites_) {
        order_.push_back(sprite.get());  // a sprite listed twice is claimed once
    }
    if (kWorker) {
        worker_ = std::thread([this] {
            for (Sprite* sprite : order_) {
                if (stop_) {
                    return;
                }
                if (!sprite->claimed.exchange(true)) {
                    Draw(*sprite);
                }
            }
        });
    }
}

void SpriteTextures::Pump(double budgetSeconds) {
    if (!ahead_ || ready_ == Count()) {
        return;
    }
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(budgetSeconds));
    if (kWorker) {
        for (Sprite* sprite : order_) {
            if (Clock::now() >= deadline) {
                return;
            }
            if (!sprite->handle && !sprite->failed && sprite->claimed && sprite->pixels.valid() &&
                sprite->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                Finish(*sprite);
            }
        }
        return;
    }
    while (!wanted_.empty() && Clock::now() < deadline) {
        Sprite* sprite = wanted_.front();
        wanted_.erase(wanted_.begin());
        Finish(*sprite);
    }
    while (next_ < order_.size() && Clock::now() < deadline) {
        Finish(*order_[next_++]);
    }
}

void SpriteTextures::Preload() {
    for (const auto& sprite : sprites_) {
        Finish(*sprite);
    }
}

}  // namespace backends::sdl
