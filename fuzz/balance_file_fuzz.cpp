// The balance lab's settings file from outside: the text is parsed and checked as the lab reads
// it. A refused file must end in `LabSettingsError` with one line of bounded length; anything
// else (a crash, a sanitizer report, another exception, a line that grows with the input) is a
// finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/lab_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::vector<app::BalanceSetting> settings = app::ParseBalanceFile(text, "fuzz.json");
        if (settings.empty() || settings.size() > app::kMaxLabSettings) {
            std::abort();  // the reader promises one to the bound
        }
    } catch (const app::LabSettingsError& e) {
        if (std::string(e.what()).size() > 1000) {
            std::abort();
        }
    }
    return 0;
}
