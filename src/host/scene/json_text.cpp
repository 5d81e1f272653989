#include "host/scene/json_text.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <new>
#include <unordered_set>
#include <vector>

#include "host/scene/object_path.hpp"
#include "host/scene/text_file.hpp"

namespace host {

using nlohmann::json;

namespace {

/// "line L, column C" of byte `offset` of `text` (both counted from 1).
std::string LineColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    // memchr, not a loop over every byte: a fuzzer's instrumented build pays for each compare.
    while (lineStart < offset) {
        const void* found = std::memchr(text.data() + lineStart, '\n', offset - lineStart);
        if (found == nullptr) {
            break;
        }
        ++line;
        lineStart = static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) + 1;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

/// The offset of the quote that closes the string opened by the quote at `open`, or the size of
/// `text` when none does. A quote after an odd run of backslashes belongs to the string.
std::size_t StringEnd(std::string_view text, std::size_t open) {
    std::size_t from = open + 1;
    while (from < text.size()) {
        const void* found = std::memchr(text.data() + from, '"', text.size() - from);
        if (found == nullptr) {
            break;
        }
        const auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        std::size_t backslashes = 0;
        while (quote - backslashes > open + 1 && text[quote - backslashes - 1] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return quote;
        }
        from = quote + 1;
    }
    return text.size();
}

/// The bytes the shape check looks at outside strings; all others are skipped with one lookup.
constexpr std::array<bool, 256> kStructural = [] {
    std::array<bool, 256> table{};
    for (const char c : {'"', '{', '[', '}', ']', ','}) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

/// The first place where `text` nests too deep or repeats a key within one object. One pass
/// over the bytes, before the library builds anything; brackets and colons inside strings do
/// not count. Text that is not JSON may pass: the library says what is wrong with it.
class ShapeCheck {
  public:
    struct Problem {
        std::size_t at = std::string_view::npos;  ///< byte offset, npos when there is none
        std::string what;
    };

    Problem Run(std::string_view text, int maxNesting) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (!kStructural[static_cast<unsigned char>(c)]) {
                continue;
            }
            if (c == '"') {
                const std::size_t start = i;
                i = StringEnd(text, start);
                const bool escaped =
                    std::memchr(text.data() + start + 1, '\\', i - start - 1) != nullptr;
                if (expectKey_ && depth_ > 0 && frames_[depth_ - 1].object) {
                    expectKey_ = false;
                    const std::string_view raw = text.substr(start + 1, i - start - 1);
                    if (!AddKey(raw, escaped)) {
                        return {start, Quoted(KeyText(raw, escaped)) +
                                           " is given twice in one object; give each key once"};
                    }
                }
            } else if (c == '{' || c == '[') {
                if (depth_ >= maxNesting) {
                    return {i, "nested more than " + std::to_string(maxNesting) + " levels deep"};
                }
                if (frames_.size() <= static_cast<std::size_t>(depth_)) {
                    frames_.emplace_back();
                }
                Frame& f = frames_[depth_++];
                f.object = c == '{';
                f.keys.clear();
                f.many.clear();
                expectKey_ = f.object;
            } else if (c == '}' || c == ']') {
                depth_ = std::max(0, depth_ - 1);
                expectKey_ = false;
            } else if (c == ',') {
                expectKey_ = depth_ > 0 && frames_[depth_ - 1].object;
            }
        }
        return {};
    }

  private:
    // Objects with a few keys compare them in a list; a long object hashes them, so that a file
    // of one huge object costs no more than a list would.
    static constexpr std::size_t kListedKeys = 8;

    struct Frame {
        bool object = false;
        std::vector<std::string_view> keys;
        std::unordered_set<std::string_view> many;
    };

    /// The key as the library reads it: escapes decoded when there are any.
    std::string_view Decoded(std::string_view raw, bool escaped) {
        if (!escaped) {
            return raw;
        }
        std::string quoted(1, '"');
        quoted.append(raw);
        quoted.push_back('"');
        try {
            decoded_.push_back(json::parse(quoted).get<std::string>());
            return decoded_.back();
        } catch (const std::exception&) {
            return raw;  // not a valid string: the library will say so
        }
    }

    std::string KeyText(std::string_view raw, bool escaped) {
        return std::string(Decoded(raw, escaped));
    }

    bool AddKey(std::string_view raw, bool escaped) {
        const std::string_view key = Decoded(raw, escaped);
        Frame& f = frames_[depth_ - 1];
        if (f.many.empty()) {
            if (std::find(f.keys.begin(), f.keys.end(), key) != f.keys.end()) {
                return false;
            }
            f.keys.push_back(key);
            if (f.keys.size() > kListedKeys) {
                f.many.insert(f.keys.begin(), f.keys.end());
            }
            return true;
        }
        return f.many.insert(key).second;
    }

    std::vector<Frame> frames_;
    int depth_ = 0;
    bool expectKey_ = false;
    std::deque<std::string> decoded_;  ///< keeps decoded keys alive while the frames view them
};

/// Finds where the JSON library stopped, for the errors whose message carries no position
/// (a number too large for a double). Accepts every value and keeps nothing.
struct ErrorLocator {
    std::string_view text;
    std::size_t offset = 0;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t position, const std::string& token, const std::exception&) {
        // The position is past the look-ahead; the message should point at the token itself.
        offset = position;
        if (const auto at = text.rfind(token, position); at != std::string_view::npos) {
            offset = at;
        }
        return false;
    }
};

// Writes `j` into `out` until `out` holds more than `limit` characters. Each level of nesting
// writes at least one character first, so the recursion is no deeper than `limit`.
void Write(const json& j, std::string& out, std::size_t limit) {
    if (out.size() > limit) {
        return;
    }
    if (j.is_array()) {
        out += '[';
        bool first = true;
        for (const auto& item : j) {
            if (out.size() > limit) {
                return;
            }
            out += first ? "" : ",";
            first = false;
            Write(item, out, limit);
        }
        out += ']';
    } else if (j.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : j.items()) {
            if (out.size() > limit) {
                return;
            }
            out += first ? "" : ",";
            first = false;
            out += json(key.size() > limit ? key.substr(0, limit) : key)
                       .dump(-1, ' ', false, json::error_handler_t::replace);
            out += ':';
            Write(item, out, limit);
        }
        out += '}';
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        out += json(s.size() > limit ? s.substr(0, limit) : s)
                   .dump(-1, ' ', false, json::error_handler_t::replace);
    } else {
        out += j.dump();
    }
}

}  // namespace

std::string ShortJson(const json& j, std::size_t limit) {
    std::string out;
    Write(j, out, limit);
    if (out.size() > limit) {
        // Back to the start of a character, so that the cut leaves valid UTF-8.
        std::size_t end = limit - 3;
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80) {
            --end;
        }
        out = out.substr(0, end) + "...";
    }
    return out;
}

std::string JsonLibraryMessage(const std::exception& e) {
    const std::string what = e.what();
    const auto id = what.find("] ");
    return Shortened(id == std::string::npos ? what : what.substr(id + 2), 160);
}

json ParseJson(std::string_view text, const std::string& name, int maxNesting) {
    const std::string head = Shortened(name, 200) + ": ";
    if (const auto problem = ShapeCheck().Run(text, maxNesting);
        problem.at != std::string_view::npos) {
        const bool deep = problem.what.rfind("nested", 0) == 0;
        throw JsonError(head + (deep ? "malformed JSON: " : "") + LineColumn(text, problem.at) +
                        ": " + problem.what);
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // The library's message says "parse error at line L, column C: ..." after an id in
        // brackets; only the id is dropped, so that the line and column stay.
        throw JsonError(head + "malformed JSON: " + JsonLibraryMessage(e));
    } catch (const json::exception& e) {
        // Other failures (a number too large for a double) carry no position: find it.
        ErrorLocator locator{text};
        try {
            json::sax_parse(text, &locator);
        } catch (const std::exception&) {
            // The locator refuses nothing; should the library still throw, the start is shown.
        }
        throw JsonError(head + "malformed JSON: " + LineColumn(text, locator.offset) + ": " +
                        JsonLibraryMessage(e));
    } catch (const std::bad_alloc&) {
        throw JsonError(head + "too large to hold in memory");
    }
}

json ReadJsonFile(const std::string& path, std::string_view hint, int maxNesting) {
    std::string text;
    if (const std::string why = ReadTextFile(path, text, hint); !why.empty()) {
        throw JsonError(why);
    }
    return ParseJson(text, path, maxNesting);
}

}  // namespace host
