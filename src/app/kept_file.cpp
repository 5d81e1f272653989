/*
 * Keeps a map of number and text values between runs as one small versioned JSON document. `Load`
 * passes the file's text to `Parse`, which throws on whatever it cannot accept; `Load` catches
 * that, moves the file aside and starts from an empty map. `Save` goes the other way through
 * `Serialize`, writing a neighbouring file first and renaming it over the old one. Read and write
 * failures end as a line on `err_`, so the game goes on without its kept values.
 */
#include "app/kept_file.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "host/scene/json_text.hpp"
#include "host/scene/text_file.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page copies the written file into the site's local storage (web/page.js).
// clang-format off
EM_JS(void, PageKeepFile, (const char* path), {
    if (window.cauldronPage && cauldronPage.keepFile) {
        cauldronPage.keepFile(UTF8ToString(path));
    }
});
// clang-format on
#endif

namespace app {

namespace {

// The kept state is small: a much larger file is not ours.
constexpr std::size_t kMaxKeptBytes = 1 << 20;

}  // namespace

std::optional<std::string> KeptFilePath() {
#ifdef __EMSCRIPTEN__
    return std::string("/kept/kept.json");
#else
    // Only an absolute path counts here: with XDG_DATA_HOME "data" and HOME "/home/u" the result
    // is "/home/u/.local/share/cauldron-clash/kept.json". With neither usable there is no path at
    // all.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::string(data) + "/cauldron-clash/kept.json";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/cauldron-clash/kept.json";
    }
    return std::nullopt;
#endif
}

std::string KeptFile::Serialize(const host::KeptMap& values) {
    nlohmann::json doc;
    doc["format"] = kKeptFormat;
    doc["version"] = kKeptVersion;
    nlohmann::json& out = doc["values"] = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const double* number = std::get_if<double>(&value)) {
            out[key] = *number;
        } else {
            out[key] = std::get<std::string>(value);
        }
    }
    // Names are typed by players: invalid UTF-8 is written replaced, never refused.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

host::KeptMap KeptFile::Parse(const std::string& text, const std::string& name) {
    const nlohmann::json doc = host::ParseJson(text, name, 4);
    // The object test has to come first, since `value` throws on other JSON types. A missing
    // "format" reads as null and so fails the comparison.
    if (!doc.is_object() || doc.value("format", nlohmann::json()) != kKeptFormat) {
        throw std::runtime_error(name + ": not a " + std::string(kKeptFormat) + " file");
    }
    const nlohmann::json version = doc.value("version", nlohmann::json());
    // Older and newer versions are refused alike, as is a missing one (null) or one written as a
    // fraction such as 1.0.
    if (!version.is_number_integer() || version.get<long long>() != kKeptVersion) {
        throw std::runtime_error(name + ": version " + host::ShortJson(version) +
                                 ", this game reads version " + std::to_string(kKeptVersion));
    }
    const auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        throw std::runtime_error(name + ": \"values\" must be an object");
    }
    host::KeptMap out;
    for (const auto& [key, value] : values->items()) {
        if (value.is_number()) {
            out.emplace(key, value.get<double>());
        } else if (value.is_string()) {
            out.emplace(key, value.get<std::string>());
        } else {
            // One value of another type (true, null, a list) rejects the whole file, not just its
            // entry.
            throw std::runtime_error(name + ": \"" + host::ShortJson(key, 40) +
                                     "\" must be a number or a text, got " +
                                     host::ShortJson(value));
        }
    }
    return out;
}

host::KeptMap KeptFile::Load() {
    std::error_code ec;
    // An error while looking also counts as "not there", giving the defaults without a message.
    if (!std::filesystem::exists(path_, ec)) {
        return {};
    }
    try {
        std::string text;
        if (std::string why = host::ReadTextFile(path_, text); !why.empty()) {
            throw std::runtime_error(why);
        }
        if (text.size() > kMaxKeptBytes) {
            throw std::runtime_error(path_ + ": " + std::to_string(text.size()) +
                                     " bytes, more than a kept state ever holds");
        }
        return Parse(text, path_);
    } catch (const std::exception& e) {
        const std::string aside = path_ + ".damaged";
        // Moving the file away keeps its content from being overwritten by the next `Save`.
        std::filesystem::rename(path_, aside, ec);
        err_ << "cauldron-clash: kept state not read (" << e.what() << "); "
             << (ec ? "it could not be moved aside either: " + ec.message()
                    : "moved aside to " + aside)
             << ", starting with the defaults\n";
        return {};
    }
}

void KeptFile::Save(const host::KeptMap& values) {
    const std::filesystem::path path(path_);
    const std::filesystem::path temporary = path_ + ".new";
    std::error_code ec;
    // The result is not checked here: without the folder the stream below fails to open, which
    // leaves `written` false.
    std::filesystem::create_directories(path.parent_path(), ec);
    bool written = false;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Serialize(values);
        // Buffered bytes must go out before the stream is tested, or a full disk would show only
        // in the destructor, unseen. The block then closes the file ahead of the rename.
        out.flush();
        written = static_cast<bool>(out);
    }
    if (written) {
        std::filesystem::rename(temporary, path, ec);
        written = !ec;
    }
    if (!written) {
        // Only a file of ours is cleared away; whatever else stands there is left alone.
        if (std::filesystem::is_regular_file(temporary, ec)) {
            std::filesystem::remove(temporary, ec);
        }
        // Reported once per object, however many later saves fail.
        if (!saveFailed_) {
            saveFailed_ = true;
            err_ << "cauldron-clash: cannot keep the settings in " << path_
                 << "; check that the folder is writable (the game plays on, keeping nothing)\n";
        }
        return;
    }
#ifdef __EMSCRIPTEN__
    PageKeepFile(path_.c_str());
#endif
}

}  // namespace app
