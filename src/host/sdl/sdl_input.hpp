#pragma once
// Turns SDL's events into the engine's frame input. Fingers become touches with stable small
// ids and phases (a held finger that does not move is stationary); without a touch screen the
// left mouse button is one more finger. The mouse, or the first finger down, is the pointer of
// the interface: it enters and leaves controls, presses, releases and clicks them, drags
// sliders and focuses text fields, which take typed text and Enter. While a title sequence
// plays, a tap or a key press skips to its end instead of reaching the game.

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "host/input.hpp"
#include "host/ref.hpp"
#include "host/sdl/window.hpp"

namespace host {
class Engine;
class Object;
}  // namespace host

namespace host::sdl {

class SdlInput {
  public:
    explicit SdlInput(Window& window) : window_(window) {}

    /// Takes one event; UI targets are found in `engine`'s current scene.
    void Handle(const SDL_Event& event, Engine& engine);
    /// The input of the next engine frame; what happened since the last call.
    FrameInput TakeFrame();
    /// True once the window was closed.
    bool QuitRequested() const { return quit_; }

  private:
    struct Finger {
        SDL_FingerID sdlId = 0;  // kMouseFinger for the mouse
        int id = 0;
        Vec2 position;  // logical pixels, y up
        bool beganPending = true;
        bool moved = false;
        bool ended = false;
        bool canceled = false;
    };

    Vec2 FromWindow(float x, float y) const;
    Finger* FindFinger(SDL_FingerID sdlId);
    void FingerDown(SDL_FingerID sdlId, Vec2 p);
    void FingerMove(SDL_FingerID sdlId, Vec2 p);
    void FingerUp(SDL_FingerID sdlId, Vec2 p);
    bool SkipVideo(Engine& engine);
    void PointerMove(Engine& engine, Vec2 p);
    void PointerDown(Engine& engine, Vec2 p);
    void PointerUp(Engine& engine, Vec2 p, bool leaves);
    void Push(UiAction::Kind kind, Object& target);
    void TypeInto(Engine& engine, const std::string& text, bool backspace, bool submit);

    Window& window_;
    std::vector<Finger> fingers_;                // in the order they went down
    std::vector<SDL_FingerID> swallowed_;        // presses that skipped a clip, until released
    std::optional<SDL_FingerID> pointerFinger_;  // the finger acting as the pointer
    Ref<Object> hovered_;
    Ref<Object> pressed_;
    Ref<Object> dragged_;  // slider under the pointer's drag
    Ref<Object> typedField_;
    std::string typedText_;  // the field's text with this frame's typing applied
    std::vector<UiAction> actions_;
    bool quit_ = false;
};

}  // namespace host::sdl
