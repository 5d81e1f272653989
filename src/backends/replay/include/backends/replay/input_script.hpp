#pragma once
// Scripted input for headless runs: a JSON Lines file, one event a line, each tied to the frame
// (counted from 0) in which it happens. Parsing checks every line's form up front; names of
// objects are resolved only when their frame runs, because the objects may not exist before.

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/input.hpp"
#include "host/core/vec.hpp"

namespace backends::replay {

/// A bad script line or an event naming no live object; the message starts with
/// "<script>:<line>: ".
class InputScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One line of an input script.
struct ScriptEvent {
    enum class Kind { Touch, Click, Text, Slider, Pointer, Key };
    int line = 0;    ///< 1-based line in the script, for error messages
    long frame = 0;  ///< frame the event happens in
    Kind kind = Kind::Touch;
    // Touch
    int finger = 0;
    host::TouchPhase phase = host::TouchPhase::Began;
    bool inWorld = false;  ///< `point` is in world units (true) or screen pixels (false)
    host::Vec2 point;
    // Click, Text, Slider, Pointer: the object path; Text: the typed value and submit flag
    std::string target;
    std::string text;
    bool submit = false;
    float value = 0.0f;                                                ///< Slider
    host::UiAction::Kind pointer = host::UiAction::Kind::PointerDown;  ///< Pointer
    bool pointerFinger = false;  ///< Pointer: `finger` is the touch that is the pointer
    // Key
    host::Key key = host::Key::Left;
    bool held = false;
};

/// A parsed script: events in file order.
struct InputScript {
    std::string name;  ///< shown in error messages (the file name)
    std::vector<ScriptEvent> events;
};

/// Parses script text; blank lines are skipped. Throws `InputScriptError` for the first bad
/// line: not JSON, a field missing, of the wrong kind or given twice, a NUL byte, an object path
/// with an empty name.
InputScript ParseInputScriptText(std::string_view text, const std::string& name);
/// Parses a script read from `in` (see `ParseInputScriptText`).
InputScript ParseInputScript(std::istream& in, const std::string& name);
/// Reads and parses a script file (a regular file up to 64 MB); throws `InputScriptError` when
/// it cannot be read or is bad.
InputScript LoadInputScript(const std::string& path);

}  // namespace backends::replay
