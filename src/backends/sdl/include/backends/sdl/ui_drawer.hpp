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

/// Hidden UI objects drawn in one picture as if shown, for the one player holding the screen.
struct AlsoShown {
    std::span<const host::Object* const> panels;  ///< the objects, each drawn upright
    float coveredTop = 0.0f;  ///< canvas pixels at the top that the page covers; panels go under
};

class UiDrawer {
  public:
    UiDrawer(SpriteTextures& sprites, TextPainter& text) : sprites_(sprites), text_(text) {}

    /// Draws every shown UI object of `engine`, and those of `alsoShown` as if shown (see
    /// `UiObjectsInDrawOrder`) and upright for the one player holding the screen (a panel laid
    /// out for an end of the arena turned back about its centre, and fitted under what covers
    /// the top: `FitUpright`); `caretVisible` blinks the caret.
    void Draw(const host::Engine& engine, const Painter& painter, bool caretVisible,
              const AlsoShown& alsoShown = {});

  private:
    void DrawImage(const host::Object& o, const Painter& painter, const SDL_FRect& rect);
    void DrawButtonDefault(const host::Object& o, const Painter& painter, const SDL_FRect& rect);
    void DrawSlider(const host::Object& o, const Painter& painter, bool ownTrack);
    void DrawInputField(const host::Object& o, const Painter& painter, const SDL_FRect& rect,
                        bool caretVisible);
    /// `upright` draws a turned label upright, as its turned-back panel is; `scale` is that
    /// panel's drawn size ÷ laid-out size.
    void DrawLabel(const host::Object& o, const Painter& painter, const SDL_FRect& rect,
                   bool upright, float scale);

    SpriteTextures& sprites_;
    TextPainter& text_;
};

}  // namespace backends::sdl
