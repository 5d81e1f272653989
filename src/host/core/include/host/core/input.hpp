#pragma once
// What the players did in one frame: touches, held keys, pointer and UI events. Backends
// fill a `FrameInput`; the engine applies it at the start of the frame. Touches the game makes
// itself (the computer player's finger) are added by components and join the backend's
// touches at the next frame's input step, so they reach every reader like a finger's.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/core/ref.hpp"
#include "host/core/vec.hpp"

namespace host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame.
struct Touch {
    int fingerId = 0;  ///< stable while the finger is down
    Vec2 position;     ///< screen pixels, origin bottom-left, y up
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Left, Right, Up, Down, Enter, Escape, F11, Backspace };

/// An action on a UI control or pointer target, already resolved to its object.
struct UiAction {
    enum class Kind { Click, Text, Slider, PointerEnter, PointerDown, PointerUp, PointerExit };
    Kind kind = Kind::Click;
    Ref<Object> target;
    std::string text;     ///< new text of an input field (Kind::Text)
    bool submit = false;  ///< confirm the field after setting the text (Kind::Text)
    float value = 0.0f;   ///< new slider value (Kind::Slider)
};

/// Everything a backend hands the engine for one frame.
struct FrameInput {
    std::vector<Touch> touches;        ///< fingers in the order they went down
    std::set<Key> heldKeys;            ///< keys down during this frame
    std::vector<UiAction> actions;     ///< applied in order at the start of the frame
    std::optional<int> pointerFinger;  ///< the touch that is the interface pointer, if a finger is
};

/// The engine's view of the current frame's input, read by components.
class Input {
  public:
    /// Finger ids from here up belong to synthetic touches; backends and scripts number real
    /// fingers from 0 (the window's mouse is -1), so the two never meet.
    static constexpr int kFirstSyntheticFinger = 1 << 20;
    /// True for the finger id of a synthetic touch.
    static constexpr bool IsSynthetic(int fingerId) { return fingerId >= kFirstSyntheticFinger; }

    /// Number of touches this frame.
    int TouchCount() const { return static_cast<int>(frame_.touches.size()); }
    /// All touches of this frame.
    const std::vector<Touch>& Touches() const { return frame_.touches; }
    /// True while `key` is held.
    bool GetKey(Key key) const { return frame_.heldKeys.count(key) != 0; }
    /// True while the primary pointer button (mouse button 0 or the pointer's touch) is down,
    /// unless the pointer's finger has been captured.
    bool PrimaryButtonHeld() const { return primaryHeld_ && !PointerCaptured(); }
    /// Marks finger `fingerId` as the game's (it holds something in the world): until it is
    /// lifted it drives no interface control, even when it is the pointer.
    void CaptureFinger(int fingerId) { captured_.insert(fingerId); }
    /// True while the pointer is a finger that the game has captured.
    bool PointerCaptured() const {
        return frame_.pointerFinger.has_value() && captured_.count(*frame_.pointerFinger) != 0;
    }
    /// Number of UI actions (clicks, typed text, slider moves, pointer events) this frame.
    int UiActionCount() const { return uiActions_; }

    /// Adds a synthetic touch to the next frame's input, after the backend's touches and, like
    /// them, in the order the fingers went down (those down last frame first, then new ones in
    /// the order added). `touch.fingerId` must be `kFirstSyntheticFinger` or above. As with a real
    /// finger, one that is down must be added every frame (`Stationary` when it holds still):
    /// a finger missing from a frame counts as lifted.
    void AddSyntheticTouch(const Touch& touch);

    /// Takes the new frame's input with the synthetic touches added since the last one, and
    /// the number of UI actions the engine applies this frame; forgets captures of lifted
    /// fingers (the engine calls this).
    void BeginFrame(FrameInput frame, int uiActions);
    /// Records the primary button state from pointer events (the engine calls this).
    void SetPrimaryButtonHeld(bool held) { primaryHeld_ = held; }

  private:
    FrameInput frame_;
    std::vector<Touch> synthetic_;  // for the next frame
    bool primaryHeld_ = false;
    std::set<int> captured_;  // finger ids, kept through the frame the finger lifts in
    int uiActions_ = 0;
};

}  // namespace host
