#pragma once
// Draws the user interface over the world: images (with fill amount), buttons in their normal,
// pressed and switched-off looks, sliders, text input fields with their caret, and labels.

#include "host/sdl/painter.hpp"
#include "host/sdl/sprite_textures.hpp"
#include "host/sdl/text_painter.hpp"

namespace host {
class Engine;
class Object;
}  // namespace host

namespace host::sdl {

class UiDrawer {
  public:
    UiDrawer(SpriteTextures& sprites, TextPainter& text) : sprites_(sprites), text_(text) {}

    /// Draws every shown UI object of `engine`; `caretVisible` blinks the caret.
    void Draw(const Engine& engine, const Painter& painter, bool caretVisible);

  private:
    void DrawImage(const Object& o, const Painter& painter, const SDL_FRect& rect);
    void DrawButtonDefault(const Object& o, const Painter& painter, const SDL_FRect& rect);
    void DrawSlider(const Object& o, const Painter& painter, bool ownTrack);
    void DrawInputField(const Object& o, const Painter& painter, const SDL_FRect& rect,
                        bool caretVisible);
    void DrawLabel(const Object& o, const Painter& painter, const SDL_FRect& rect);

    SpriteTextures& sprites_;
    TextPainter& text_;
};

}  // namespace host::sdl
