#pragma once
// The trace of a headless run: one line per event, "<frame> <kind> <text>".

#include <ostream>
#include <string>
#include <string_view>

#include "host/core/engine.hpp"

namespace backends::replay {

/// The trace's name of `kind`: log, sound, scene or video.
std::string_view TraceKindName(host::TraceKind kind);
/// One trace line without its newline; a line break inside `text` is written as "\n" so that
/// every event stays on one line.
std::string TraceLine(long frame, host::TraceKind kind, std::string_view text);

}  // namespace backends::replay
