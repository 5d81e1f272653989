/*
 * Passes each line to every sink in turn, in the order added.
 */
#include "host/core/debug_log.hpp"

namespace host {

void DebugLog::Log(std::string_view line) const {
    for (const auto& sink : sinks_) {
        sink(line);
    }
}

void DebugLog::AddSink(Sink sink) {
    sinks_.push_back(std::move(sink));
}

}  // namespace host
