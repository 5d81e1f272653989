#pragma once
// Draws the user interface over the world: images (with fill amount), buttons in their normal,
// pressed and switched-off looks, sliders, text input fields with their caret, and labels.

#include <span>

#include "backends/sdl/painter.hpp"
#include "backends/sdl/sprite_textures.hpp"
#include "backends/sdl/text_painter.hpp"

namespace host {
class Engine;
class Object;
}  // namespace host

namespace backends::sdl {

class UiDrawer {
  public:
    UiDrawer(SpriteTextures& sprites, TextPainter& text) : sprites_(sprites), text_(text) {}

    /// Draws every shown UI object of `engine`, and those of `alsoShown` as if shown (see
    /// `UiObjectsInDrawOrder`) and upright for the one player holding the screen (a panel laid
    /// out for an end of the arena turned back about its centre); `caretVisible` blinks the caret.
    void Draw(const host::Engine& engine, const Painter& painter, bool caretVisible,
              std::span<const host::Object* const> alsoShown = {});

  private:
    void DrawImage(const host::Object& o, const Painter& painter, const SDL_FRect& rect);
    void DrawButtonDefault(const host::Object& o, const Painter& painter, const SDL_FRect& rect);
    void DrawSlider(const host::Object& o, const Painter& painter, bool ownTrack);
    void DrawInputField(const host::Object& o, const Painter& painter, const SDL_FRect& rect,
                        bool caretVisible);
    /// `upright` draws a turned label upright, as its turned-back panel is.
    void DrawLabel(const host::Object& o, const Painter& painter, const SDL_FRect& rect,
                   bool upright);

    SpriteTextures& sprites_;
    TextPainter& text_;
};

}  // namespace backends::sdl
