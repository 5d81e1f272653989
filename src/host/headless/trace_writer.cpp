/*
 * Formats one trace event as a single line: frame number, kind, then text.
 */
#include "host/headless/trace_writer.hpp"

namespace host::headless {

std::string_view TraceKindName(TraceKind kind) {
    switch (kind) {
        case TraceKind::Log:
            return "log";
        case TraceKind::Sound:
            return "sound";
        case TraceKind::Scene:
            return "scene";
        case TraceKind::Video:
            return "video";
    }
    // Reached only by a value outside the kinds above.
    return "log";
}

std::string TraceLine(long frame, TraceKind kind, std::string_view text) {
    std::string line = std::to_string(frame);
    line += ' ';
    line += TraceKindName(kind);
    line += ' ';
    // Line breaks are escaped to keep one event on one line; a carriage return is dropped, so CR
    // LF becomes just `\n`.
    for (const char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

}  // namespace host::headless
