/*
 * Turns one trace event into a single text line: frame number, kind name and text, separated by
 * spaces.
 */
#include "backends/replay/trace_writer.hpp"

namespace backends::replay {

std::string_view TraceKindName(host::TraceKind kind) {
    switch (kind) {
        case host::TraceKind::Log:
            return "log";
        case host::TraceKind::Sound:
            return "sound";
        case host::TraceKind::Scene:
            return "scene";
        case host::TraceKind::Video:
            return "video";
    }
    // Reached only by a value no case names.
    return "log";
}

std::string TraceLine(long frame, host::TraceKind kind, std::string_view text) {
    std::string line = std::to_string(frame);
    line += ' ';
    line += TraceKindName(kind);
    line += ' ';
    for (const char c : text) {
        // Keeps the event on one line: CR LF in the text becomes a backslash and an n.
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

}  // namespace backends::replay
