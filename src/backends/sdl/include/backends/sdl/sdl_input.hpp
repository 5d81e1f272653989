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

#include "backends/sdl/window.hpp"
#include "host/core/input.hpp"
#include "host/core/ref.hpp"

namespace host {
class Engine;
class Object;
}  // namespace host

namespace backends::sdl {

class SdlInput {
  public:
    explicit SdlInput(Window& window) : window_(window) {}

    /// Takes one event; UI targets are found in `engine`'s current scene.
    void Handle(const SDL_Event& event, host::Engine& engine);
    /// The input of the next engine frame; what happened since the last call.
    host::FrameInput TakeFrame();
    /// The fingers down now and where they are now, without taking them: phase `Began` for
    /// those the next frame starts, `Stationary` for the rest.
    std::vector<host::Touch> Held() const;
    /// Sets the whole text of the field a player types into now (see `ShownField`) and, with
    /// `submit`, confirms it: the browser page's own text box sends what is typed there.
    void SetFieldText(host::Engine& engine, const std::string& text, bool submit);
    /// True while actions wait for the next `TakeFrame`.
    bool HasPendingActions() const { return !actions_.empty(); }
    /// True once the window was closed.
    bool QuitRequested() const { return quit_; }

  private:
    struct Finger {
        SDL_FingerID sdlId = 0;  // kMouseFinger for the mouse
        int id = 0;
        host::Vec2 position;  // logical pixels, y up
        bool beganPending = true;
        bool moved = false;
        bool ended = false;
        bool canceled = false;
    };

    host::Vec2 FromWindow(float x, float y) const;
    Finger* FindFinger(SDL_FingerID sdlId);
    void FingerDown(SDL_FingerID sdlId, host::Vec2 p);
    void FingerMove(SDL_FingerID sdlId, host::Vec2 p);
    void FingerUp(SDL_FingerID sdlId, host::Vec2 p);
    bool SkipVideo(host::Engine& engine);
    void PointerMove(host::Engine& engine, host::Vec2 p);
    void PointerDown(host::Engine& engine, host::Vec2 p);
    void PointerUp(host::Engine& engine, host::Vec2 p, bool leaves);
    void Push(host::UiAction::Kind kind, host::Object& target);
    void TypeInto(host::Engine& engine, const std::string& text, bool backspace, bool submit);

    Window& window_;
    std::vector<Finger> fingers_;                // in the order they went down
    std::vector<SDL_FingerID> swallowed_;        // presses that skipped a clip, until released
    std::optional<SDL_FingerID> pointerFinger_;  // the finger acting as the pointer
    std::optional<SDL_FingerID> framePointer_;   // the same (or the mouse finger) until a frame
                                                 // has listed its lift
    host::Ref<host::Object> hovered_;
    host::Ref<host::Object> pressed_;
    host::Ref<host::Object> dragged_;  // slider under the pointer's drag
    host::Ref<host::Object> typedField_;
    std::string typedText_;  // the field's text with this frame's typing applied
    std::vector<host::UiAction> actions_;
    bool quit_ = false;
};

}  // namespace backends::sdl
