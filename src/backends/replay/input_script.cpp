#include "backends/replay/input_script.hpp"

#include <cmath>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

namespace backends::replay {

namespace {

using nlohmann::json;

struct LineReader {
    const std::string& script;
    int line;

    [[noreturn]] void Fail(const std::string& what) const {
        throw InputScriptError(script + ":" + std::to_string(line) + ": " + what);
    }

    const json& Member(const json& obj, const char* key, const char* where) const {
        const auto it = obj.find(key);
        if (it == obj.end()) {
            Fail(std::string(where) + " needs \"" + key + "\"");
        }
        return *it;
    }

    std::string String(const json& obj, const char* key, const char* where) const {
        const json& v = Member(obj, key, where);
        if (!v.is_string() || v.get<std::string>().empty()) {
            Fail(std::string("\"") + key + "\" must be a non-empty text, got " + v.dump());
        }
        return v.get<std::string>();
    }

    float Number(const json& v, const std::string& what) const {
        if (!v.is_number()) {
            Fail(what + " must be a number, got " + v.dump());
        }
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fail(what + " is out of range: " + v.dump());
        }
        return static_cast<float>(d);
    }

    host::Vec2 Point(const json& v, const char* key) const {
        if (!v.is_array() || v.size() != 2) {
            Fail(std::string("\"") + key + "\" must be [x, y], got " + v.dump());
        }
        return {Number(v[0], std::string("\"") + key + "\"[0]"),
                Number(v[1], std::string("\"") + key + "\"[1]")};
    }
};

host::TouchPhase ParsePhase(const LineReader& r, const std::string& s) {
    if (s == "began")
        return host::TouchPhase::Began;
    if (s == "moved")
        return host::TouchPhase::Moved;
    if (s == "stationary")
        return host::TouchPhase::Stationary;
    if (s == "ended")
        return host::TouchPhase::Ended;
    if (s == "canceled")
        return host::TouchPhase::Canceled;
    r.Fail("unknown touch phase \"" + s + "\" (use began, moved, stationary, ended or canceled)");
}

host::UiAction::Kind ParsePointer(const LineReader& r, const std::string& s) {
    if (s == "enter")
        return host::UiAction::Kind::PointerEnter;
    if (s == "down")
        return host::UiAction::Kind::PointerDown;
    if (s == "up")
        return host::UiAction::Kind::PointerUp;
    if (s == "exit")
        return host::UiAction::Kind::PointerExit;
    r.Fail("unknown pointer event \"" + s + "\" (use enter, down, up or exit)");
}

host::Key ParseKey(const LineReader& r, const std::string& s) {
    if (s == "left")
        return host::Key::Left;
    if (s == "right")
        return host::Key::Right;
    if (s == "up")
        return host::Key::Up;
    if (s == "down")
        return host::Key::Down;
    if (s == "enter")
        return host::Key::Enter;
    if (s == "escape")
        return host::Key::Escape;
    if (s == "backspace")
        return host::Key::Backspace;
    r.Fail("unknown key \"" + s + "\" (use left, right, up, down, enter, escape or backspace)");
}

ScriptEvent ParseLine(const LineReader& r, const std::string& text) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        // Drop nlohmann's bracketed id; its "parse error at line 1, column C: ..." stays.
        const std::string what = e.what();
        const auto id = what.find("] ");
        r.Fail("not valid JSON: " + (id == std::string::npos ? what : what.substr(id + 2)));
    }
    if (!j.is_object()) {
        r.Fail("each line must be a JSON object, got " + j.dump());
    }
    ScriptEvent ev;
    ev.line = r.line;
    const json& frame = r.Member(j, "frame", "every event");
    if (!frame.is_number_integer() || frame.get<long long>() < 0 ||
        frame.get<long long>() > std::numeric_limits<int>::max()) {
        r.Fail("\"frame\" must be a whole number 0 or more, got " + frame.dump());
    }
    ev.frame = static_cast<long>(frame.get<long long>());

    static const char* const kKinds[] = {"touch", "click", "text", "slider", "pointer", "key"};
    int found = 0;
    for (const char* k : kKinds) {
        found += j.contains(k) ? 1 : 0;
    }
    if (found != 1) {
        r.Fail(
            "an event has exactly one of \"touch\", \"click\", \"text\", \"slider\", \"pointer\", "
            "\"key\"");
    }
    std::vector<std::string> allowed{"frame"};
    if (j.contains("touch")) {
        ev.kind = ScriptEvent::Kind::Touch;
        const json& t = j["touch"];
        if (!t.is_object()) {
            r.Fail("\"touch\" must be an object, got " + t.dump());
        }
        const json& finger = r.Member(t, "finger", "a touch");
        if (!finger.is_number_integer() || finger.get<long long>() < 0 ||
            finger.get<long long>() > std::numeric_limits<int>::max()) {
            r.Fail("\"finger\" must be a whole number 0 or more, got " + finger.dump());
        }
        ev.finger = static_cast<int>(finger.get<long long>());
        ev.phase = ParsePhase(r, r.String(t, "phase", "a touch"));
        const bool world = t.contains("world");
        const bool screen = t.contains("screen");
        if (world == screen) {
            r.Fail("a touch has exactly one of \"world\" and \"screen\"");
        }
        ev.inWorld = world;
        ev.point = r.Point(world ? t["world"] : t["screen"], world ? "world" : "screen");
        for (const auto& [key, _] : t.items()) {
            if (key != "finger" && key != "phase" && key != "world" && key != "screen") {
                r.Fail("unknown touch field \"" + key + "\"");
            }
        }
        allowed.push_back("touch");
    } else if (j.contains("click")) {
        ev.kind = ScriptEvent::Kind::Click;
        ev.target = r.String(j, "click", "a click");
        allowed.push_back("click");
    } else if (j.contains("text")) {
        ev.kind = ScriptEvent::Kind::Text;
        ev.target = r.String(j, "text", "a text event");
        const json& v = r.Member(j, "value", "a text event");
        if (!v.is_string()) {
            r.Fail("\"value\" must be a text, got " + v.dump());
        }
        ev.text = v.get<std::string>();
        if (j.contains("submit")) {
            if (!j["submit"].is_boolean()) {
                r.Fail("\"submit\" must be true or false, got " + j["submit"].dump());
            }
            ev.submit = j["submit"].get<bool>();
        }
        allowed.insert(allowed.end(), {"text", "value", "submit"});
    } else if (j.contains("slider")) {
        ev.kind = ScriptEvent::Kind::Slider;
        ev.target = r.String(j, "slider", "a slider event");
        ev.value = r.Number(r.Member(j, "value", "a slider event"), "\"value\"");
        allowed.insert(allowed.end(), {"slider", "value"});
    } else if (j.contains("pointer")) {
        ev.kind = ScriptEvent::Kind::Pointer;
        ev.pointer = ParsePointer(r, r.String(j, "pointer", "a pointer event"));
        ev.target = r.String(j, "target", "a pointer event");
        if (j.contains("finger")) {
            // The pointer is that finger's touch, as on a touch screen, until the finger lifts.
            const json& finger = j["finger"];
            if (!finger.is_number_integer() || finger.get<long long>() < 0 ||
                finger.get<long long>() > std::numeric_limits<int>::max()) {
                r.Fail("\"finger\" must be a whole number 0 or more, got " + finger.dump());
            }
            ev.finger = static_cast<int>(finger.get<long long>());
            ev.pointerFinger = true;
        }
        allowed.insert(allowed.end(), {"pointer", "target", "finger"});
    } else {
        ev.kind = ScriptEvent::Kind::Key;
        ev.key = ParseKey(r, r.String(j, "key", "a key event"));
        const json& held = r.Member(j, "held", "a key event");
        if (!held.is_boolean()) {
            r.Fail("\"held\" must be true or false, got " + held.dump());
        }
        ev.held = held.get<bool>();
        allowed.insert(allowed.end(), {"key", "held"});
    }
    for (const auto& [key, _] : j.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            r.Fail("unknown field \"" + key + "\"");
        }
    }
    return ev;
}

}  // namespace

InputScript ParseInputScript(std::istream& in, const std::string& name) {
    InputScript script;
    script.name = name;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (text.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        script.events.push_back(ParseLine(LineReader{name, line}, text));
    }
    return script;
}

InputScript LoadInputScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw InputScriptError(path + ": cannot open the input script (check the --input path)");
    }
    return ParseInputScript(in, path);
}

}  // namespace backends::replay
