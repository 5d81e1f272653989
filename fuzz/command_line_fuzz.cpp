// The executable's command line from outside: the input is split into arguments at line breaks
// and parsed as main does. A refused line must end in `CommandLineError` with one message of
// bounded length; anything else (a crash, a sanitizer report, another exception) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += c;
        }
    }
    if (!arg.empty()) {
        args.push_back(arg);
    }
    try {
        app::ParseCommandLine(args, 4);
    } catch (const app::CommandLineError& e) {
        if (std::string(e.what()).size() > 1000) {
            std::abort();
        }
    }
    return 0;
}
