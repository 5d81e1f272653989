#pragma once
// The debug log: plain text lines for developers, handed to every registered sink.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class DebugLog {
  public:
    using Sink = std::function<void(std::string_view line)>;
    /// Writes one line to every sink.
    void Log(std::string_view line) const;
    /// Adds a sink; sinks run in the order they were added.
    void AddSink(Sink sink);

  private:
    std::vector<Sink> sinks_;
};

}  // namespace host
