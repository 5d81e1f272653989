// Input scripts from outside: the reader must turn any text into events or one
// `InputScriptError` naming a line, with a message of bounded length.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backends/replay/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const backends::replay::InputScript script =
            backends::replay::ParseInputScriptText(text, "fuzz.jsonl");
        for (const auto& e : script.events) {
            if (e.frame < 0 || e.line < 1) {
                std::abort();
            }
        }
    } catch (const backends::replay::InputScriptError& e) {
        // One short line, whatever the input ("fuzz.jsonl:<line>: " and the rest).
        if (std::string_view(e.what()).size() > 300) {
            std::abort();
        }
    }
    return 0;
}
