#include "backends/sdl/sprite_textures.hpp"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <set>
#include <utility>

namespace backends::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// The browser build has no threads: there the page's helper draws ahead, or `Pump` between
// frames.
#ifdef __EMSCRIPTEN__
constexpr bool kWorker = false;
#else
constexpr bool kWorker = true;
#endif

}  // namespace

host::Bitmap InTextureOrder(host::Bitmap image) {
    for (std::uint32_t& word : image.pixels) {
        const std::uint8_t bytes[4] = {
            static_cast<std::uint8_t>(word >> 24), static_cast<std::uint8_t>(word >> 16),
            static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
        std::memcpy(&word, bytes, sizeof(word));
    }
    return image;
}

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
        sprite.drawn.set_value(InTextureOrder(catalogue_.DrawSprite(sprite.name)));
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
    // The GPU's own byte order: the renderer uploads the pixels as they are, with no
    // conversion on this thread (for a large sprite, milliseconds in the browser).
    TextureHandle texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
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
    // a few later. Without a worker, the sprites asked for are drawn (or asked for) first.
    if (sprite.claimed && sprite.pixels.valid() &&
        sprite.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        return Finish(sprite);
    }
    if (worker_.joinable() || sprite.claimed) {
        return nullptr;  // the worker gets there in its turn, or is drawing it
    }
    if (!ask_) {
        wanted_.push_back(&sprite);
    } else if (!sprite.asked) {
        sprite.asked = true;
        ask_(sprite.name, Need::Now);
    }
    return nullptr;
}

bool SpriteTextures::Whole(const std::vector<std::string>& names) {
    bool whole = true;
    for (const std::string& name : names) {
        const auto it = byName_.find(name);
        if (it != byName_.end() && Get(name) == nullptr && !it->second->failed) {
            whole = false;  // no early return: every one of them is hurried
        }
    }
    return whole;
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
    const std::size_t scene = order_.size();
    for (const auto& sprite : sprites_) {
        order_.push_back(sprite.get());  // a sprite listed twice is claimed once
    }
    if (ask_) {
        std::set<const Sprite*> told;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            if (told.insert(order_[i]).second) {
                ask_(order_[i]->name, i < scene ? Need::Scene : Need::Later);
            }
        }
    }
    if (kWorker && !ask_) {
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
    if (worker_.joinable() || ask_) {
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

void SpriteTextures::DrawElsewhere(std::function<void(const std::string&, Need)> ask) {
    ask_ = std::move(ask);
}

bool SpriteTextures::Deliver(std::string_view name, host::Bitmap pixels) {
    const auto it = byName_.find(name);
    if (it == byName_.end() || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.pixels.size() !=
            static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) ||
        it->second->claimed.exchange(true)) {
        return false;
    }
    it->second->drawn.set_value(std::move(pixels));
    return true;
}

void SpriteTextures::DrawHere() {
    ask_ = nullptr;
    // What a frame left out meanwhile is drawn first.
    for (const auto& sprite : sprites_) {
        if (sprite->asked && !sprite->claimed) {
            wanted_.push_back(sprite.get());
        }
    }
}

void SpriteTextures::Preload() {
    for (const auto& sprite : sprites_) {
        Finish(*sprite);
    }
}

}  // namespace backends::sdl
