#pragma once
// Draws one frame of the engine's scene into the window: the world, the user interface over
// it, letterbox bars around it and, while a video player plays, its title sequence over all.

#include <span>
#include <string>
#include <vector>

#include "backends/sdl/sized_copies.hpp"
#include "backends/sdl/sprite_textures.hpp"
#include "backends/sdl/text_painter.hpp"
#include "backends/sdl/title_sequence.hpp"
#include "backends/sdl/ui_drawer.hpp"
#include "backends/sdl/window.hpp"
#include "backends/sdl/world_drawer.hpp"
#include "host/scene/asset_provider.hpp"

namespace host {
class Engine;
class Object;
class VideoPlayer;
}  // namespace host

namespace backends::sdl {

/// The video player whose clip is showing (the last one created that plays), or null.
host::VideoPlayer* PlayingVideo(const host::Engine& engine);
/// Names of the sprites the scene's objects show or can show (sprite renderers, images,
/// particles, animator states), hidden objects included, in creation order, each once.
std::vector<std::string> SceneSprites(const host::Engine& engine);
/// Names of the sprites of the scene's UI images (the frames of its buttons and panels),
/// hidden objects included, in creation order, each once.
std::vector<std::string> ImageSprites(const host::Engine& engine);

/// The countdown before play goes on, drawn large over the middle of a frame.
struct Countdown {
    int number = 0;  ///< the number shown (3, 2, 1); 0 draws none
    /// Once on each half, turned toward that half's end of the screen (two players share it
    /// from its ends); false: once upright (one player holds it).
    bool bothEnds = true;
};

class SceneRenderer {
  public:
    /// Draws with `window`'s renderer; sprites and fonts are loaded on first use.
    SceneRenderer(Window& window, const host::AssetProvider& catalogue);

    /// Draws the frame of `engine`; `seconds` is the wall time used for the caret's blink;
    /// lines with a stand-in are drawn as it says (see `LineStandIn`), and the hidden UI
    /// objects of `alsoShown` as if shown, for this picture only (the scene is not changed) and
    /// upright for the one player holding the screen, under what covers its top, and
    /// `countdown` over all. Does not present it.
    void Draw(const host::Engine& engine, double seconds,
              std::span<const LineStandIn> standIns = {}, const AlsoShown& alsoShown = {},
              Countdown countdown = {});
    /// The sprite cache (the renderer benchmark warms it).
    SpriteTextures& Sprites() { return sprites_; }
    /// Text lines the last drawn frame cut short with "…".
    int CutTextLines() const { return text_.CutLines(); }
    /// The texts the last picture showed, one a line (see `TextPainter::ShownText`).
    const std::string& ShownText() const { return text_.ShownText(); }

  private:
    void DrawCountdown(const Countdown& countdown);

    Window& window_;
    const host::AssetProvider& catalogue_;
    SpriteTextures sprites_;
    SizedCopies copies_;
    TextPainter text_;
    WorldDrawer world_;
    UiDrawer ui_;
    TitleSequence titles_;
};

}  // namespace backends::sdl
