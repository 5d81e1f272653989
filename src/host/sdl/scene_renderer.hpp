#pragma once
// Draws one frame of the engine's scene into the window: the world, the user interface over
// it, letterbox bars around it and, while a video player plays, its title sequence over all.

#include "assets/catalogue.hpp"
#include "host/sdl/sprite_textures.hpp"
#include "host/sdl/text_painter.hpp"
#include "host/sdl/title_sequence.hpp"
#include "host/sdl/ui_drawer.hpp"
#include "host/sdl/window.hpp"
#include "host/sdl/world_drawer.hpp"

namespace host {
class Engine;
class VideoPlayer;
}  // namespace host

namespace host::sdl {

/// The video player whose clip is showing (the last one created that plays), or null.
VideoPlayer* PlayingVideo(const Engine& engine);

class SceneRenderer {
  public:
    /// Draws with `window`'s renderer; sprites and fonts are loaded on first use.
    SceneRenderer(Window& window, const assets::Catalogue& catalogue);

    /// Draws the frame of `engine`; `seconds` is the wall time used for the caret's blink.
    /// Does not present it.
    void Draw(const Engine& engine, double seconds);
    /// The sprite cache (the renderer benchmark warms it).
    SpriteTextures& Sprites() { return sprites_; }

  private:
    Window& window_;
    const assets::Catalogue& catalogue_;
    SpriteTextures sprites_;
    TextPainter text_;
    WorldDrawer world_;
    UiDrawer ui_;
    TitleSequence titles_;
};

}  // namespace host::sdl
