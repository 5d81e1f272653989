#pragma once
// Turns an input script into each frame's `FrameInput`: keeps the fingers that are down (in the
// order they went down, stationary when a frame has no event for them), the held keys, and
// resolves named targets against the live objects of the frame.

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "backends/replay/input_script.hpp"
#include "host/core/input.hpp"

namespace host {
class Engine;
}

namespace backends::replay {

class ScriptPlayer {
  public:
    explicit ScriptPlayer(InputScript script);
    /// Input for the engine's current frame. Throws `InputScriptError` naming the script line
    /// of an event that names no live object (or one without the control it needs), a world
    /// point with no camera in the scene, or a finger that is not down (or already down). A
    /// pointer event that names a finger makes that touch the pointer until the finger lifts.
    host::FrameInput NextFrame(host::Engine& engine);
    /// Throws `InputScriptError` naming the first line of an event at frame `frames` or later,
    /// which a run of `frames` frames would never play.
    void CheckWithin(long frames) const;
    /// Frame of the last scripted event, or -1 for an empty script.
    long LastFrame() const;
    /// Adds events at the end of a script that grows while it plays (an online match's touches
    /// as they arrive); they must be for the current frame or later, in frame order.
    void Append(std::vector<ScriptEvent> events);

  private:
    struct Finger {
        int id;
        host::Vec2 position;  // screen pixels
    };
    [[noreturn]] void Fail(const ScriptEvent& e, const std::string& what) const;
    host::Vec2 ScreenPoint(const ScriptEvent& e, const host::Engine& engine) const;
    host::UiAction Action(const ScriptEvent& e, host::Engine& engine) const;

    InputScript script_;
    std::size_t next_ = 0;
    std::vector<Finger> fingers_;  // in the order they went down
    std::set<host::Key> held_;
    std::optional<int> pointerFinger_;  // the finger a pointer event named, while it is down
};

}  // namespace backends::replay
