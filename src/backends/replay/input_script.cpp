/*
 * Turns JSON Lines text into a list of `ScriptEvent`s, stopping at the first bad line with an
 * `InputScriptError`. A file or stream is read whole into a string, which is then split into
 * lines, and each line that is not blank gets its own `EventBuilder`. That builder parses the
 * JSON, finds which one of the event kinds the line holds, converts the fields with small checking
 * helpers, and last of all refuses leftover keys. The helpers report through `Fail`, which throws
 * and never returns, so code after a check can rely on what was checked.
 */
#include "backends/replay/input_script.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

#include "host/scene/enum_names.hpp"
#include "host/scene/json_text.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/text_file.hpp"

namespace backends::replay {

namespace {

// These tables are both the words a script may use and the list that `Named` prints when a word is
// unknown, so a new entry shows up in the error message by itself.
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

using nlohmann::json;

// A line nests at most three levels; anything deeper is refused before it can cost stack.
constexpr int kMaxNesting = 16;

/// `j` as the JSON library writes it, cut to a readable length in the middle.
std::string Dump(const json& j) {
    // The `replace` handler matters for bad UTF-8: the library's default would throw its own
    // exception from `dump` while an error message is being built.
    return host::Shortened(j.dump(-1, ' ', false, json::error_handler_t::replace), 60);
}

// `Check` counts these keys to find a line's kind and then branches on the word. Its last branch
// takes whatever is left as a key event, so a kind added here needs a branch of its own before
// that one.
constexpr std::string_view kKinds[] = {"touch", "click", "text", "slider", "pointer", "key"};
// The top-level keys an event of a kind takes besides "frame" and its kind's own; any other key
// is unknown.
constexpr std::string_view kTextKeys[] = {"value", "submit"};
constexpr std::string_view kSliderKeys[] = {"value"};
constexpr std::string_view kPointerKeys[] = {"target", "finger"};
constexpr std::string_view kKeyKeys[] = {"held"};

// Checks and converts one script line. It keeps only a reference to the script's name, so that
// string must outlive the builder; `ParseInputScriptText` makes a temporary builder per line,
// which meets this.
class EventBuilder {
  public:
    EventBuilder(const std::string& script, int line) : script_(script), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw InputScriptError(script_ + ":" + std::to_string(line_) + ": " + what);
    }

    ScriptEvent Build(std::string_view text) const {
        if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
            // Columns count from 1, so a NUL at index 4 is reported at column 5.
            Fail("a NUL byte at column " + std::to_string(nul + 1) + "; a script is text");
        }
        // The JSON reader skips a byte-order mark at the start of what it reads; here that is
        // a line, and only the file's first may start with one (the file's reader takes it).
        if (text.substr(0, 3) == "\xEF\xBB\xBF") {
            Fail("a byte-order mark starts this line; only the file may start with one");
        }
        const json j = Parse(text);
        if (!j.is_object()) {
            Fail("each line must be a JSON object, got " + Dump(j));
        }
        return Check(j);
    }

  private:
    // The one JSON reader's message reads "<name>: <what>", where <what> gives the place as
    // "line 1, column C" (a script line is one line of JSON): the script's own line leads here
    // instead, and the column alone says where in it.
    json Parse(std::string_view text) const {
        try {
            return host::ParseJson(text, "line", kMaxNesting);
        } catch (const host::JsonError& e) {
            // The name passed to `ParseJson` above is "line", so its messages start with "line: "
            // and those six characters are cut off. Changing the name means changing this prefix
            // as well.
            std::string what = std::string(e.what()).substr(std::string_view("line: ").size());
            for (const std::string_view place : {"at line 1, column ", "line 1, column "}) {
                if (const auto at = what.find(place); at != std::string::npos) {
                    what.replace(at, place.size(), "at column ");
                    break;
                }
            }
            Fail(what);
        }
    }

    // Gives null only for an absent key. A key written with the JSON value `null` is found, and
    // then fails the type check of its field. The pointer leads into `object` and is valid only
    // while that lives.
    static const json* Find(const json& object, std::string_view key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    const json& Need(const json* v, const char* key, const char* where) const {
        if (v == nullptr) {
            Fail(std::string(where) + " needs \"" + key + "\"");
        }
        return *v;
    }

    // An empty string is refused here, so paths, phases, pointer events and key names can't be
    // empty. The typed value of a text event doesn't pass through here and may be.
    std::string Name(const json* v, const char* key, const char* where) const {
        const json& j = Need(v, key, where);
        if (!j.is_string() || j.get_ref<const std::string&>().empty()) {
            Fail(std::string("\"") + key + "\" must be a non-empty text, got " + Dump(j));
        }
        return j.get<std::string>();
    }

    std::string Target(const json* v, const char* key, const char* where) const {
        std::string path = Name(v, key, where);
        if (const std::string bad = host::ObjectPathProblem(path); !bad.empty()) {
            Fail(std::string("\"") + key + "\": " + bad + ", got " + host::Quoted(path));
        }
        return path;
    }

    float Number(const json& v, const std::string& what) const {
        if (!v.is_number()) {
            Fail(what + " must be a number, got " + Dump(v));
        }
        const double number = v.get<double>();
        // Tested as a double before the cast, because converting a value beyond the float range is
        // undefined behaviour. 1e39 is refused, and so is -1e39.
        if (std::fabs(number) > std::numeric_limits<float>::max()) {
            Fail(what + " is out of range: " + Dump(v));
        }
        return static_cast<float>(number);
    }

    // The library stores a plain 5 as unsigned and -5 as signed, so both forms are tested before
    // the conversion to `int`. 2147483647 passes; 2147483648, -1 and 3.0 are refused, the last
    // because it is stored as a floating-point number.
    int Count(const json& v, const char* key) const {
        constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        const bool whole = v.is_number_unsigned() ? v.get<std::uint64_t>() <= kMost
                           : v.is_number_integer()
                               ? v.get<std::int64_t>() >= 0 &&
                                     static_cast<std::uint64_t>(v.get<std::int64_t>()) <= kMost
                               : false;
        if (!whole) {
            Fail(std::string("\"") + key + "\" must be a whole number 0 or more, got " + Dump(v));
        }
        return static_cast<int>(v.get<std::int64_t>());
    }

    bool Flag(const json& v, const char* key) const {
        if (!v.is_boolean()) {
            Fail(std::string("\"") + key + "\" must be true or false, got " + Dump(v));
        }
        return v.get<bool>();
    }

    // Callers must spell out `E`, since the compiler can't deduce it from a plain array that still
    // has to convert to a span.
    template <class E>
    E Named(std::span<const host::EnumName<E>> table, const std::string& name,
            const char* what) const {
        if (const E* e = host::ValueNamed(table, name)) {
            return *e;
        }
        Fail(std::string("unknown ") + what + " " + host::Quoted(name) + " (use " +
             host::NameList(table) + ")");
    }

    /// Fails on the first key of `line` (in key order, so the message is the same however the
    /// line orders them) that is not "frame", `kind` or one of `more`.
    void RefuseUnknown(const json& line, std::string_view kind,
                       std::span<const std::string_view> more) const {
        for (const auto& [key, value] : line.items()) {
            if (key != "frame" && key != kind &&
                std::find(more.begin(), more.end(), key) == more.end()) {
                Fail("unknown field " + host::Quoted(key));
            }
        }
    }

    void CheckTouch(const json& touch, ScriptEvent& ev) const {
        ev.kind = ScriptEvent::Kind::Touch;
        if (!touch.is_object()) {
            Fail("\"touch\" must be an object, got " + Dump(touch));
        }
        ev.finger = Count(Need(Find(touch, "finger"), "finger", "a touch"), "finger");
        ev.phase = Named<host::TouchPhase>(kPhases, Name(Find(touch, "phase"), "phase", "a touch"),
                                           "touch phase");
        const json* world = Find(touch, "world");
        const json* screen = Find(touch, "screen");
        // The two sides are equal when both keys are there or when both are missing, and either
        // case is refused. After this exactly one pointer is set, so the dereference below is
        // valid.
        if ((world == nullptr) == (screen == nullptr)) {
            Fail("a touch has exactly one of \"world\" and \"screen\"");
        }
        ev.inWorld = world != nullptr;
        const json& p = ev.inWorld ? *world : *screen;
        const std::string key = ev.inWorld ? "\"world\"" : "\"screen\"";
        if (!p.is_array() || p.size() != 2) {
            Fail(key + " must be [x, y], got " + Dump(p));
        }
        ev.point = {Number(p[0], key + "[0]"), Number(p[1], key + "[1]")};
        // `RefuseUnknown` looks only at the keys of the line itself, so the keys inside the touch
        // object are checked here.
        for (const auto& [k, v] : touch.items()) {
            if (k != "finger" && k != "phase" && k != "world" && k != "screen") {
                Fail("unknown touch field " + host::Quoted(k));
            }
        }
    }

    ScriptEvent Check(const json& line) const {
        ScriptEvent ev;
        ev.line = line_;
        ev.frame = Count(Need(Find(line, "frame"), "frame", "every event"), "frame");
        // Points into the static `kKinds` table, so it stays valid to the end of the method. It is
        // null only when no kind was found, and the count test below throws in that case.
        const std::string_view* kind = nullptr;
        int kinds = 0;
        for (const std::string_view& k : kKinds) {
            if (Find(line, k) != nullptr) {
                kind = &k;
                ++kinds;
            }
        }
        // A line with both "touch" and "click" counts 2 and one with only "frame" counts 0; both
        // stop here.
        if (kinds != 1) {
            Fail(
                "an event has exactly one of \"touch\", \"click\", \"text\", \"slider\", "
                "\"pointer\", \"key\"");
        }
        const json& value = line.at(*kind);
        // Stays empty for touch and click, which take no further top-level keys: a "value" beside
        // a "click" is refused as unknown.
        std::span<const std::string_view> more;
        if (*kind == "touch") {
            CheckTouch(value, ev);
        } else if (*kind == "click") {
            ev.kind = ScriptEvent::Kind::Click;
            ev.target = Target(&value, "click", "a click");
        } else if (*kind == "text") {
            ev.kind = ScriptEvent::Kind::Text;
            ev.target = Target(&value, "text", "a text event");
            const json& typed = Need(Find(line, "value"), "value", "a text event");
            if (!typed.is_string()) {
                Fail("\"value\" must be a text, got " + Dump(typed));
            }
            ev.text = typed.get<std::string>();
            // Optional: without it the event keeps the default of false.
            if (const json* submit = Find(line, "submit")) {
                ev.submit = Flag(*submit, "submit");
            }
            more = kTextKeys;
        } else if (*kind == "slider") {
            ev.kind = ScriptEvent::Kind::Slider;
            ev.target = Target(&value, "slider", "a slider event");
            ev.value = Number(Need(Find(line, "value"), "value", "a slider event"), "\"value\"");
            more = kSliderKeys;
        } else if (*kind == "pointer") {
            ev.kind = ScriptEvent::Kind::Pointer;
            ev.pointer = Named<host::UiAction::Kind>(
                kPointers, Name(&value, "pointer", "a pointer event"), "pointer event");
            ev.target = Target(Find(line, "target"), "target", "a pointer event");
            if (const json* finger = Find(line, "finger")) {
                // The pointer is that finger's touch, as on a touch screen, until it lifts.
                ev.finger = Count(*finger, "finger");
                // Finger 0 is a valid number and also the field's default, so this flag is what
                // tells a named finger 0 from no finger at all.
                ev.pointerFinger = true;
            }
            more = kPointerKeys;
        } else {
            ev.kind = ScriptEvent::Kind::Key;
            ev.key = Named<host::Key>(kKeys, Name(&value, "key", "a key event"), "key");
            ev.held = Flag(Need(Find(line, "held"), "held", "a key event"), "held");
            more = kKeyKeys;
        }
        // Runs last, so a missing or badly typed field is reported before an unknown one on the
        // same line.
        RefuseUnknown(line, *kind, more);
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
    // Skipping the mark here keeps it out of the first line, where `Build` would refuse it.
    std::size_t start = text.substr(0, 3) == kByteOrderMark ? 3 : 0;
    while (start < text.size()) {
        // The last line may lack a newline: `find` then gives `npos`, `min` turns that into the
        // text's size, and `start` moves past the end. For "a\n\nb", of size 4, `start` goes 0, 2,
        // 3, 5 and three lines are counted.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view content = text.substr(start, end - start);
        start = end + 1;
        // Counted before the blank test, so that skipped lines still count and error messages give
        // the line number an editor shows.
        ++line;
        // The "\r" makes an empty line of a file with Windows line ends count as blank. On other
        // lines a trailing "\r" is left in place, as JSON treats it as white space.
        if (content.find_first_not_of(" \t\r") == std::string_view::npos) {
            continue;
        }
        script.events.push_back(EventBuilder(name, line).Build(content));
    }
    return script;
}

InputScript ParseInputScript(std::istream& in, const std::string& name) {
    std::ostringstream text;
    // An empty source sets the fail bit on `text`, but `str()` still gives an empty string, so the
    // result is a script without events.
    text << in.rdbuf();
    // str(), not view(): the browser build's C++ library has no ostringstream::view.
    return ParseInputScriptText(text.str(), name);
}

InputScript LoadInputScript(const std::string& path) {
    std::string text;
    // `ReadTextFile` reports failure by a non-empty reason, which becomes the exception's text
    // unchanged. Once the file is read, its path serves as the script's name in messages about
    // single lines.
    if (const std::string why = host::ReadTextFile(path, text, "check the --input path");
        !why.empty()) {
        throw InputScriptError(why);
    }
    return ParseInputScriptText(text, path);
}

}  // namespace backends::replay
