#include "backends/replay/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/scene/enum_names.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/text_file.hpp"

namespace backends::replay {

namespace {

constexpr host::EnumName<host::TouchPhase> kPhases[] = {
    {"began", host::TouchPhase::Began},
    {"moved", host::TouchPhase::Moved},
    {"stationary", host::TouchPhase::Stationary},
    {"ended", host::TouchPhase::Ended},
    {"canceled", host::TouchPhase::Canceled}};
constexpr host::EnumName<host::UiAction::Kind> kPointers[] = {
    {"enter", host::UiAction::Kind::PointerEnter},
    {"down", host::UiAction::Kind::PointerDown},
    {"up", host::UiAction::Kind::PointerUp},
    {"exit", host::UiAction::Kind::PointerExit}};
constexpr host::EnumName<host::Key> kKeys[] = {
    {"left", host::Key::Left},          {"right", host::Key::Right}, {"up", host::Key::Up},
    {"down", host::Key::Down},          {"enter", host::Key::Enter}, {"escape", host::Key::Escape},
    {"backspace", host::Key::Backspace}};

// A line nests at most three levels; anything deeper is refused before it can cost stack.
constexpr int kMaxNesting = 16;

/// A syntax error found by the line reader: where (0-based byte) and why.
struct SyntaxError {
    std::size_t at;
    std::string why;
};

/// One value of a line as the reader keeps it: its kind, its text in the line (to show it in
/// messages exactly as the JSON library writes it), and for scalars what it holds. For a list,
/// the first two items, which is all a point needs.
struct Value {
    enum class Type { Absent, Null, Bool, Number, String, List, Object };
    Type type = Type::Absent;
    std::string_view raw;
    bool flag = false;
    double number = 0.0;
    bool whole = false;  ///< written without fraction or exponent and within 64 bits
    long long integer = 0;
    std::string text;
    std::size_t items = 0;
    Type itemType[2] = {Type::Absent, Type::Absent};
    double itemNumber[2] = {0.0, 0.0};
    std::string_view itemRaw[2];

    bool Present() const { return type != Type::Absent; }
};

/// `raw` (a value the reader accepted) as the JSON library writes it, cut to a readable length.
std::string Dump(std::string_view raw) {
    std::string text;
    try {
        text = nlohmann::json::parse(raw).dump(-1, ' ', false,
                                               nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception&) {
        text = std::string(raw);
    }
    return host::Shortened(text, 60);
}

/// Reads one line of JSON straight into the slots an event needs; every other value is
/// checked for form and skipped.
class LineReader {
  public:
    explicit LineReader(std::string_view line) : s_(line) {}

    /// The value at the cursor, skipped (`out` null) or kept; throws `SyntaxError`.
    void ParseValue(Value* out) {
        SkipSpace();
        const std::size_t start = pos_;
        if (pos_ >= s_.size()) {
            Throw("a value is missing");
        }
        const char c = s_[pos_];
        Value skipped;
        Value& v = out != nullptr ? *out : skipped;
        if (c == '{') {
            v.type = Value::Type::Object;
            Nest();
            ParseMembers([this](std::string_view, std::size_t) { ParseValue(nullptr); });
            --depth_;
        } else if (c == '[') {
            v.type = Value::Type::List;
            Nest();
            ++pos_;
            SkipSpace();
            if (Peek() == ']') {
                ++pos_;
            } else {
                for (;;) {
                    Value item;
                    ParseValue(v.items < 2 ? &item : nullptr);
                    if (v.items < 2) {
                        v.itemType[v.items] = item.type;
                        v.itemNumber[v.items] = item.number;
                        v.itemRaw[v.items] = item.raw;
                    }
                    ++v.items;
                    SkipSpace();
                    if (Peek() == ',') {
                        ++pos_;
                        continue;
                    }
                    Expect(']');
                    break;
                }
            }
            --depth_;
        } else if (c == '"') {
            v.type = Value::Type::String;
            ParseString(out != nullptr ? &v.text : nullptr);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.type = Value::Type::Number;
            ParseNumber(v);
        } else if (Literal("true")) {
            v.type = Value::Type::Bool;
            v.flag = true;
        } else if (Literal("false")) {
            v.type = Value::Type::Bool;
        } else if (Literal("null")) {
            v.type = Value::Type::Null;
        } else {
            Throw("a value is expected");
        }
        v.raw = s_.substr(start, pos_ - start);
    }

    /// An object's members at the cursor: `member(key, keyStart)` reads each value.
    template <class F>
    void ParseMembers(F&& member) {
        Expect('{');
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            SkipSpace();
            const std::size_t keyStart = pos_;
            std::string key;
            if (Peek() != '"') {
                Throw("a key in quotes is expected");
            }
            ParseString(&key);
            SkipSpace();
            Expect(':');
            member(std::string_view(key), keyStart);
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            Expect('}');
            return;
        }
    }

    /// Only spaces may follow the line's value.
    void ExpectEnd() {
        SkipSpace();
        if (pos_ != s_.size()) {
            Throw("text follows the value");
        }
    }

    void SkipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) {
            ++pos_;
        }
    }
    char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

  private:
    [[noreturn]] void Throw(std::string why) const { throw SyntaxError{pos_, std::move(why)}; }

    void Nest() {
        if (++depth_ > kMaxNesting) {
            Throw("nested more than " + std::to_string(kMaxNesting) + " levels deep");
        }
    }

    void Expect(char c) {
        if (Peek() != c) {
            Throw(std::string("'") + c + "' is expected");
        }
        ++pos_;
    }

    bool Literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

    void ParseNumber(Value& v) {
        const std::size_t start = pos_;
        bool plain = true;
        if (Peek() == '-') {
            ++pos_;
        }
        if (Peek() == '0') {
            ++pos_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (Peek() >= '0' && Peek() <= '9') {
                ++pos_;
            }
        } else {
            Throw("a digit is expected");
        }
        if (Peek() == '.') {
            plain = false;
            ++pos_;
            if (!(Peek() >= '0' && Peek() <= '9')) {
                Throw("a digit is expected after '.'");
            }
            while (Peek() >= '0' && Peek() <= '9') {
                ++pos_;
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            plain = false;
            ++pos_;
            if (Peek() == '+' || Peek() == '-') {
                ++pos_;
            }
            if (!(Peek() >= '0' && Peek() <= '9')) {
                Throw("a digit is expected in the exponent");
            }
            while (Peek() >= '0' && Peek() <= '9') {
                ++pos_;
            }
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + pos_;
        if (plain) {
            const auto [ptr, ec] = std::from_chars(first, last, v.integer);
            v.whole = ec == std::errc() && ptr == last;
        }
        // strtod, not from_chars: the browser build's C++ library has no floating-point
        // from_chars. The text is a checked JSON number and the game runs in the "C" locale.
        // Too small rounds towards 0, as the JSON library reads it; too large is infinite.
        v.number = std::strtod(std::string(first, last).c_str(), nullptr);
        if (!std::isfinite(v.number)) {
            pos_ = start;
            Throw("number overflow parsing '" + host::Shortened(std::string(first, last), 40) +
                  "'");
        }
    }

    void ParseString(std::string* out) {
        ++pos_;  // the opening quote
        for (;;) {
            if (pos_ >= s_.size()) {
                Throw("a text is not closed with '\"'");
            }
            const auto c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return;
            }
            if (c < 0x20) {
                Throw("a control character in a text must be escaped");
            }
            if (c == '\\') {
                ParseEscape(out);
                continue;
            }
            // A run of plain characters goes in at once.
            std::size_t n = Utf8Length(c);
            while (n == 1 && pos_ + n < s_.size()) {
                const auto next = static_cast<unsigned char>(s_[pos_ + n]);
                if (next == '"' || next == '\\' || next < 0x20 || next >= 0x80) {
                    break;
                }
                ++n;
            }
            if (out != nullptr) {
                out->append(s_.substr(pos_, n));
            }
            pos_ += n;
        }
    }

    // The byte length of the UTF-8 sequence starting with `lead` at the cursor, checked.
    std::size_t Utf8Length(unsigned char lead) {
        if (lead < 0x80) {
            return 1;
        }
        const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                              : lead >= 0xE0 && lead <= 0xEF ? 3
                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                             : 0;
        if (n == 0 || pos_ + n > s_.size()) {
            Throw("a text is not valid UTF-8");
        }
        const auto second = static_cast<unsigned char>(s_[pos_ + 1]);
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high) {
            Throw("a text is not valid UTF-8");
        }
        for (std::size_t k = 2; k < n; ++k) {
            const auto b = static_cast<unsigned char>(s_[pos_ + k]);
            if (b < 0x80 || b > 0xBF) {
                Throw("a text is not valid UTF-8");
            }
        }
        return n;
    }

    unsigned Hex4() {
        if (pos_ + 4 > s_.size()) {
            Throw("\\u takes four hex digits");
        }
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(s_.data() + pos_, s_.data() + pos_ + 4, value, 16);
        if (ec != std::errc() || ptr != s_.data() + pos_ + 4) {
            Throw("\\u takes four hex digits");
        }
        pos_ += 4;
        return value;
    }

    void ParseEscape(std::string* out) {
        ++pos_;  // the backslash
        const char e = Peek();
        ++pos_;
        char plain = 0;
        switch (e) {
            case '"':
                plain = '"';
                break;
            case '\\':
                plain = '\\';
                break;
            case '/':
                plain = '/';
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u':
                break;
            default:
                --pos_;
                Throw("an unknown escape in a text");
        }
        if (plain != 0) {
            if (out != nullptr) {
                out->push_back(plain);
            }
            return;
        }
        unsigned code = Hex4();
        if (code >= 0xDC00 && code <= 0xDFFF) {
            Throw("a lone low surrogate in a text");
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (s_.substr(pos_, 2) != "\\u") {
                Throw("a high surrogate needs a low one after it");
            }
            pos_ += 2;
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) {
                Throw("a high surrogate needs a low one after it");
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out == nullptr) {
            return;
        }
        if (code < 0x80) {
            out->push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out->push_back(static_cast<char>(0xC0 | (code >> 6)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out->push_back(static_cast<char>(0xE0 | (code >> 12)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out->push_back(static_cast<char>(0xF0 | (code >> 18)));
            out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

/// The top-level and touch fields of one event line, each kept where the line gave it.
struct EventFields {
    Value frame, touch, click, text, value, submit, slider, pointer, target, key, held;
    Value pointerFinger;  ///< a pointer event's "finger" (top level)
    Value finger, phase, world, screen;
    std::string unknown;       ///< the first unknown top-level key in key order, if any
    std::string unknownTouch;  ///< the first unknown touch key in key order, if any
};

/// Keeps `key` as the smallest unknown one seen, so messages name the same key whatever order
/// the line writes them in.
void NoteUnknown(std::string& first, std::string_view key) {
    if (first.empty() || key < first) {
        first = std::string(key);
    }
}

class EventBuilder {
  public:
    EventBuilder(const std::string& script, int line) : script_(script), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw InputScriptError(script_ + ":" + std::to_string(line_) + ": " + what);
    }

    ScriptEvent Build(std::string_view text) {
        if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
            Fail("a NUL byte at column " + std::to_string(nul + 1) + "; a script is text");
        }
        EventFields f;
        try {
            Read(text, f);
        } catch (const SyntaxError& e) {
            FailSyntax(text, e);
        }
        return Check(f);
    }

  private:
    void Read(std::string_view text, EventFields& f) {
        LineReader r(text);
        r.SkipSpace();
        if (r.Peek() != '{') {
            Value any;
            r.ParseValue(&any);
            r.ExpectEnd();
            Fail("each line must be a JSON object, got " + Dump(any.raw));
        }
        r.ParseMembers([&](std::string_view key, std::size_t) {
            Value* slot = key == "frame"     ? &f.frame
                          : key == "touch"   ? &f.touch
                          : key == "click"   ? &f.click
                          : key == "text"    ? &f.text
                          : key == "value"   ? &f.value
                          : key == "submit"  ? &f.submit
                          : key == "slider"  ? &f.slider
                          : key == "pointer" ? &f.pointer
                          : key == "target"  ? &f.target
                          : key == "key"     ? &f.key
                          : key == "held"    ? &f.held
                          : key == "finger"  ? &f.pointerFinger
                                             : nullptr;
            if (slot == nullptr) {
                NoteUnknown(f.unknown, key);
                r.ParseValue(nullptr);
                return;
            }
            if (slot->Present()) {
                Fail("\"" + host::Shortened(key, 40) + "\" is given twice");
            }
            r.SkipSpace();
            if (slot == &f.touch && r.Peek() == '{') {
                ReadTouch(r, f);
                return;
            }
            r.ParseValue(slot);
        });
        r.ExpectEnd();
    }

    void ReadTouch(LineReader& r, EventFields& f) {
        f.touch.type = Value::Type::Object;
        r.ParseMembers([&](std::string_view key, std::size_t) {
            Value* slot = key == "finger"   ? &f.finger
                          : key == "phase"  ? &f.phase
                          : key == "world"  ? &f.world
                          : key == "screen" ? &f.screen
                                            : nullptr;
            if (slot == nullptr) {
                NoteUnknown(f.unknownTouch, key);
                r.ParseValue(nullptr);
                return;
            }
            if (slot->Present()) {
                Fail("\"" + std::string(key) + "\" is given twice in the touch");
            }
            r.ParseValue(slot);
        });
    }

    // A line that is not JSON: the JSON library describes it, so that the message reads as the
    // scene files' do; only when the library takes the line is the reader's own reason given.
    [[noreturn]] void FailSyntax(std::string_view text, const SyntaxError& e) const {
        if (e.why.rfind("nested more than", 0) == 0) {
            Fail("not valid JSON: at column " + std::to_string(e.at + 1) + ": " + e.why);
        }
        try {
            const auto parsed = nlohmann::json::parse(text);
            (void)parsed;
        } catch (const nlohmann::json::parse_error& pe) {
            Fail("not valid JSON: " + LibraryMessage(pe));
        } catch (const nlohmann::json::exception&) {
            // Errors without a position in the library's message (a number too large).
        }
        Fail("not valid JSON: at column " + std::to_string(e.at + 1) + ": " + e.why);
    }

    static std::string LibraryMessage(const std::exception& e) {
        const std::string what = e.what();
        const auto id = what.find("] ");
        return host::Shortened(id == std::string::npos ? what : what.substr(id + 2), 160);
    }

    const Value& Need(const Value& v, const char* key, const char* where) const {
        if (!v.Present()) {
            Fail(std::string(where) + " needs \"" + key + "\"");
        }
        return v;
    }

    std::string Name(const Value& v, const char* key, const char* where) const {
        Need(v, key, where);
        if (v.type != Value::Type::String || v.text.empty()) {
            Fail(std::string("\"") + key + "\" must be a non-empty text, got " + Dump(v.raw));
        }
        return v.text;
    }

    std::string Target(const Value& v, const char* key, const char* where) const {
        std::string path = Name(v, key, where);
        if (const std::string bad = host::ObjectPathProblem(path); !bad.empty()) {
            Fail(std::string("\"") + key + "\": " + bad + ", got " + host::Quoted(path));
        }
        return path;
    }

    float Number(Value::Type type, double number, std::string_view raw,
                 const std::string& what) const {
        if (type != Value::Type::Number) {
            Fail(what + " must be a number, got " + Dump(raw));
        }
        if (std::fabs(number) > std::numeric_limits<float>::max()) {
            Fail(what + " is out of range: " + Dump(raw));
        }
        return static_cast<float>(number);
    }

    int Count(const Value& v, const char* key) const {
        if (v.type != Value::Type::Number || !v.whole || v.integer < 0 ||
            v.integer > std::numeric_limits<int>::max()) {
            Fail(std::string("\"") + key + "\" must be a whole number 0 or more, got " +
                 Dump(v.raw));
        }
        return static_cast<int>(v.integer);
    }

    bool Flag(const Value& v, const char* key) const {
        if (v.type != Value::Type::Bool) {
            Fail(std::string("\"") + key + "\" must be true or false, got " + Dump(v.raw));
        }
        return v.flag;
    }

    template <class E>
    E Named(std::span<const host::EnumName<E>> table, const std::string& name,
            const char* what) const {
        if (const E* e = host::ValueNamed(table, name)) {
            return *e;
        }
        Fail(std::string("unknown ") + what + " " + host::Quoted(name) + " (use " +
             host::NameList(table) + ")");
    }

    ScriptEvent Check(const EventFields& f) const {
        ScriptEvent ev;
        ev.line = line_;
        ev.frame = Count(Need(f.frame, "frame", "every event"), "frame");
        const int kinds = f.touch.Present() + f.click.Present() + f.text.Present() +
                          f.slider.Present() + f.pointer.Present() + f.key.Present();
        if (kinds != 1) {
            Fail(
                "an event has exactly one of \"touch\", \"click\", \"text\", \"slider\", "
                "\"pointer\", \"key\"");
        }
        // Fields this kind of event does not take count as unknown, like any other key.
        std::string unknown = f.unknown;
        const auto extra = [&](const Value& v, std::string_view key) {
            if (v.Present()) {
                NoteUnknown(unknown, key);
            }
        };
        if (f.touch.Present()) {
            ev.kind = ScriptEvent::Kind::Touch;
            if (f.touch.type != Value::Type::Object) {
                Fail("\"touch\" must be an object, got " + Dump(f.touch.raw));
            }
            ev.finger = Count(Need(f.finger, "finger", "a touch"), "finger");
            ev.phase =
                Named<host::TouchPhase>(kPhases, Name(f.phase, "phase", "a touch"), "touch phase");
            if (f.world.Present() == f.screen.Present()) {
                Fail("a touch has exactly one of \"world\" and \"screen\"");
            }
            ev.inWorld = f.world.Present();
            const Value& p = ev.inWorld ? f.world : f.screen;
            const std::string key = ev.inWorld ? "\"world\"" : "\"screen\"";
            if (p.type != Value::Type::List || p.items != 2) {
                Fail(key + " must be [x, y], got " + Dump(p.raw));
            }
            ev.point = {Number(p.itemType[0], p.itemNumber[0], p.itemRaw[0], key + "[0]"),
                        Number(p.itemType[1], p.itemNumber[1], p.itemRaw[1], key + "[1]")};
            if (!f.unknownTouch.empty()) {
                Fail("unknown touch field " + host::Quoted(f.unknownTouch));
            }
            for (const auto& [v, k] : {std::pair{&f.value, "value"},
                                       {&f.submit, "submit"},
                                       {&f.target, "target"},
                                       {&f.held, "held"}}) {
                extra(*v, k);
            }
        } else if (f.click.Present()) {
            ev.kind = ScriptEvent::Kind::Click;
            ev.target = Target(f.click, "click", "a click");
            for (const auto& [v, k] : {std::pair{&f.value, "value"},
                                       {&f.submit, "submit"},
                                       {&f.target, "target"},
                                       {&f.held, "held"}}) {
                extra(*v, k);
            }
        } else if (f.text.Present()) {
            ev.kind = ScriptEvent::Kind::Text;
            ev.target = Target(f.text, "text", "a text event");
            const Value& v = Need(f.value, "value", "a text event");
            if (v.type != Value::Type::String) {
                Fail("\"value\" must be a text, got " + Dump(v.raw));
            }
            ev.text = v.text;
            if (f.submit.Present()) {
                ev.submit = Flag(f.submit, "submit");
            }
            extra(f.target, "target");
            extra(f.held, "held");
            extra(f.pointerFinger, "finger");
        } else if (f.slider.Present()) {
            ev.kind = ScriptEvent::Kind::Slider;
            ev.target = Target(f.slider, "slider", "a slider event");
            const Value& v = Need(f.value, "value", "a slider event");
            ev.value = Number(v.type, v.number, v.raw, "\"value\"");
            extra(f.submit, "submit");
            extra(f.target, "target");
            extra(f.held, "held");
            extra(f.pointerFinger, "finger");
        } else if (f.pointer.Present()) {
            ev.kind = ScriptEvent::Kind::Pointer;
            ev.pointer = Named<host::UiAction::Kind>(
                kPointers, Name(f.pointer, "pointer", "a pointer event"), "pointer event");
            ev.target = Target(f.target, "target", "a pointer event");
            if (f.pointerFinger.Present()) {
                // The pointer is that finger's touch, as on a touch screen, until it lifts.
                ev.finger = Count(f.pointerFinger, "finger");
                ev.pointerFinger = true;
            }
            extra(f.value, "value");
            extra(f.submit, "submit");
            extra(f.held, "held");
        } else {
            ev.kind = ScriptEvent::Kind::Key;
            ev.key = Named<host::Key>(kKeys, Name(f.key, "key", "a key event"), "key");
            ev.held = Flag(Need(f.held, "held", "a key event"), "held");
            extra(f.value, "value");
            extra(f.submit, "submit");
            extra(f.target, "target");
            extra(f.pointerFinger, "finger");
        }
        if (!unknown.empty()) {
            Fail("unknown field " + host::Quoted(unknown));
        }
        return ev;
    }

    const std::string& script_;
    int line_;
};

}  // namespace

InputScript ParseInputScriptText(std::string_view text, const std::string& name) {
    InputScript script;
    script.name = name;
    int line = 0;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not content.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::size_t start = text.substr(0, 3) == kByteOrderMark ? 3 : 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view content = text.substr(start, end - start);
        start = end + 1;
        ++line;
        if (content.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        script.events.push_back(EventBuilder(name, line).Build(content));
    }
    return script;
}

InputScript ParseInputScript(std::istream& in, const std::string& name) {
    std::ostringstream text;
    text << in.rdbuf();
    // str(), not view(): the browser build's C++ library has no ostringstream::view.
    return ParseInputScriptText(text.str(), name);
}

InputScript LoadInputScript(const std::string& path) {
    std::string text;
    if (const std::string why = host::ReadTextFile(path, text, "check the --input path");
        !why.empty()) {
        throw InputScriptError(why);
    }
    return ParseInputScriptText(text, path);
}

}  // namespace backends::replay
