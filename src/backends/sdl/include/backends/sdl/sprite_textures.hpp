#pragma once
// Textures of the catalogue's sprites, kept for the rest of the run. Drawing a sprite from its
// recipe takes milliseconds (the logo a few dozen), so a window run draws them ahead of need,
// those of the scene on screen first: on a worker thread on the desktop; in the browser, which
// has no threads, by the page's helper worker (`DrawElsewhere`), or, without one, a few between
// frames. While they are drawn ahead no frame waits for one: a
// sprite not drawn yet is left out of the frame and shows a frame or a few later. Without
// drawing ahead (a screenshot) a sprite is drawn when first asked for. Textures are made on the
// caller's thread only.

#include <SDL.h>

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"
#include "host/scene/asset_provider.hpp"

namespace backends::sdl {

/// `image` (0xRRGGBBAA words) with each word's bytes laid out R, G, B, A in memory, the order
/// the GPU takes (SDL_PIXELFORMAT_RGBA32): the sprites' textures are made from this order with
/// no conversion, so it is done where the sprite is drawn, off the game's thread.
host::Bitmap InTextureOrder(host::Bitmap image);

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
    /// Waits for the worker to finish the sprite it is drawing.
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture of sprite `name`; null when the catalogue has no such sprite (a scene file
    /// that passed the loader always names real ones) and, once drawing ahead, while it is not
    /// drawn yet. Before `DrawAhead` a sprite is drawn here when first asked for.
    const SpriteTexture* Get(std::string_view name);
    /// True when every sprite of `names` has its texture (or cannot have one: no such sprite,
    /// or it failed), so that a picture of them is whole. Makes the textures of those whose
    /// pixels have arrived and hurries the rest, as `Get` does; always true before `DrawAhead`.
    bool Whole(const std::vector<std::string>& names);
    /// Starts drawing every sprite not drawn yet, those named in `first` (in that order) ahead
    /// of the rest. Once per run; later calls do nothing.
    void DrawAhead(const std::vector<std::string>& first);
    /// Between frames: makes textures of what the worker has drawn and, where there is no
    /// worker, draws sprites itself, until `budgetSeconds` have passed (it starts no new sprite
    /// after that; one already started is finished).
    void Pump(double budgetSeconds);
    /// Draws every sprite now, so that no frame waits for one later (benchmarks, tests).
    void Preload();

    /// How soon a sprite drawn elsewhere is needed: a frame leaves it out now, the scene on
    /// screen shows it, or it is for later.
    enum class Need { Now, Scene, Later };
    /// Instead of a worker thread, sprites are drawn by someone else (the page's helper), who
    /// is told each name by `ask` (all in `DrawAhead`'s order, then again any a frame leaves
    /// out) and hands the pixels back through `Deliver`. Call before `DrawAhead`.
    void DrawElsewhere(std::function<void(const std::string& name, Need need)> ask);
    /// The pixels of sprite `name`, drawn elsewhere and put `InTextureOrder`; false (and nothing
    /// changes) when there is no such sprite or it was drawn meanwhile.
    bool Deliver(std::string_view name, host::Bitmap pixels);
    /// Drawing elsewhere has stopped (the helper failed): `Pump` draws the rest itself.
    void DrawHere();
    /// Sprites whose textures are made.
    int Ready() const { return ready_; }
    /// Sprites of the catalogue.
    int Count() const { return static_cast<int>(sprites_.size()); }

  private:
    // One sprite: claimed by whoever draws it first (the worker or a `Get`), its pixels (in
    // texture order) promised to the main thread, which makes the texture and drops them.
    struct Sprite {
        std::string name;
        std::atomic<bool> claimed{false};
        std::promise<host::Bitmap> drawn;
        std::future<host::Bitmap> pixels{drawn.get_future()};
        bool failed = false;  // drawing or uploading failed: asked again, it stays null
        bool asked = false;   // a frame left it out and the helper was asked to hurry
        TextureHandle handle;
        SpriteTexture info;
    };
    void Draw(Sprite& sprite) const;
    const SpriteTexture* Finish(Sprite& sprite);

    SDL_Renderer* renderer_;
    const host::AssetProvider& catalogue_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
    std::map<std::string, Sprite*, std::less<>> byName_;
    std::vector<Sprite*> order_;   // the drawing-ahead order, fixed before the worker starts
    std::size_t next_ = 0;         // where `Pump` goes on in `order_` without a worker
    std::vector<Sprite*> wanted_;  // asked for by a frame, drawn first by `Pump` without a worker
    bool ahead_ = false;           // `DrawAhead` was called
    std::function<void(const std::string&, Need)> ask_;  // set while drawn elsewhere
    int ready_ = 0;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace backends::sdl
