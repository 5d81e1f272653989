// Input scripts: every form the format allows parses, and every bad line gets one message that
// names the script and the line ("script:LINE: what").

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "backends/replay/input_script.hpp"

namespace {

using backends::replay::InputScript;
using backends::replay::InputScriptError;
using backends::replay::ParseInputScript;
using backends::replay::ScriptEvent;

// Feeds short JSON-lines texts to the input script parser and compares the events, or the error,
// that come back. Parse wraps a text in a stream and passes the name "script", which is why the
// expected errors begin with "script:". Good texts are checked field by field on the returned
// events; in the tables of bad lines the faulty one sits third in a small script, so its line
// number is tested along with the wording. Paths that cannot be read go through LoadInputScript
// instead, whose message names the path and has no line number.
InputScript Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseInputScript(in, "script");
}

// The events come back in script order, not sorted by frame: the click for frame 5 stands after
// the touch for frame 20 and is still events[3]. The checks address events by index, so a form
// added in the middle of the text shifts the later ones.
TEST(InputScript, EveryFormOfTheFormatParses) {
    // The JSON is in raw strings so its quotes need no escapes, while the line ends are ordinary
    // literals between them, because \n inside a raw string would be a backslash and an n. Two
    // lines end in \r\n, one of them blank but for spaces, so the parser must take both kinds of
    // ending. The last line has no line end and must still give an event.
    const InputScript s = Parse(
        R"({"frame": 12, "touch": {"finger": 0, "phase": "began", "world": [-1.5, 0.25]}})"
        "\n"
        R"({"frame": 13, "touch": {"finger": 0, "phase": "moved", "screen": [700, 520]}})"
        "\n\n   \r\n"
        R"({"frame": 20, "touch": {"finger": 2, "phase": "canceled", "world": [-3.0, 0.5]}})"
        "\r\n"
        R"({"frame": 5,  "click": "Canvas/PanelTournament/ButtonFour"})"
        "\n"
        R"({"frame": 6,  "text": "Canvas/PanelTournament/NameInput", "value": "Ann", "submit": true})"
        "\n"
        R"({"frame": 7,  "slider": "Canvas/PanelBalance/HealthSlider", "value": 3})"
        "\n"
        R"({"frame": 8,  "pointer": "down", "target": "Canvas/QuitButton"})"
        "\n"
        R"({"frame": 9,  "key": "right", "held": true})");
    // This has to be fatal: the checks below index up to events[7] and would read past the vector
    // if fewer events came back.
    ASSERT_EQ(s.events.size(), 8u);
    const ScriptEvent& began = s.events[0];
    EXPECT_EQ(began.line, 1);
    EXPECT_EQ(began.frame, 12);
    EXPECT_EQ(began.kind, ScriptEvent::Kind::Touch);
    EXPECT_EQ(began.phase, host::TouchPhase::Began);
    EXPECT_TRUE(began.inWorld);
    // Float holds -1.5 and 0.25 exactly, so == needs no tolerance. The outer parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(began.point, (host::Vec2{-1.5f, 0.25f}));
    EXPECT_FALSE(s.events[1].inWorld);
    EXPECT_EQ(s.events[1].point, (host::Vec2{700.0f, 520.0f}));
    // Blank lines count: the canceled touch is on line 5.
    EXPECT_EQ(s.events[2].line, 5);
    EXPECT_EQ(s.events[2].finger, 2);
    EXPECT_EQ(s.events[2].phase, host::TouchPhase::Canceled);
    EXPECT_EQ(s.events[3].kind, ScriptEvent::Kind::Click);
    EXPECT_EQ(s.events[3].target, "Canvas/PanelTournament/ButtonFour");
    EXPECT_EQ(s.events[4].kind, ScriptEvent::Kind::Text);
    EXPECT_EQ(s.events[4].text, "Ann");
    EXPECT_TRUE(s.events[4].submit);
    EXPECT_EQ(s.events[5].kind, ScriptEvent::Kind::Slider);
    // The script writes the whole number 3; a slider value need not have a decimal point to become
    // a float.
    EXPECT_EQ(s.events[5].value, 3.0f);
    EXPECT_EQ(s.events[6].kind, ScriptEvent::Kind::Pointer);
    EXPECT_EQ(s.events[6].pointer, host::UiAction::Kind::PointerDown);
    EXPECT_EQ(s.events[6].target, "Canvas/QuitButton");
    EXPECT_EQ(s.events[7].kind, ScriptEvent::Kind::Key);
    EXPECT_EQ(s.events[7].key, host::Key::Right);
    EXPECT_TRUE(s.events[7].held);
}

// Compares whole messages, so a change of wording in the parser needs the same change in this
// table.
TEST(InputScript, EachBadLineNamesItsLineAndWhatIsWrong) {
    struct Case {
        std::string line;
        // The text after the "script:3: " prefix, which the loop adds.
        std::string message;
    };
    // Rows that look alike pin different rules. "finger" beside a click or a touch is an unknown
    // field, but beside a pointer it is read, so "one" fails there as a bad number. The frames 1.5
    // and "3" are refused rather than rounded or converted. 1e300 is valid JSON and fits a double,
    // and fails because it is beyond the largest float, about 3.4e38.
    const Case cases[] = {
        {"not json",
         "malformed JSON: parse error at column 2: syntax error while parsing value - "
         "invalid literal; last read: 'no'"},
        {"[1, 2]", "each line must be a JSON object, got [1,2]"},
        {R"({"click": "A"})", "every event needs \"frame\""},
        {R"({"frame": -1, "click": "A"})", "\"frame\" must be a whole number 0 or more, got -1"},
        {R"({"frame": 1.5, "click": "A"})", "\"frame\" must be a whole number 0 or more, got 1.5"},
        {R"({"frame": "3", "click": "A"})",
         "\"frame\" must be a whole number 0 or more, got \"3\""},
        {R"({"frame": 1})",
         "an event has exactly one of \"touch\", \"click\", \"text\", \"slider\", \"pointer\", "
         "\"key\""},
        {R"({"frame": 1, "click": "A", "key": "left", "held": true})",
         "an event has exactly one of \"touch\", \"click\", \"text\", \"slider\", \"pointer\", "
         "\"key\""},
        {R"({"frame": 1, "click": "A", "frames": 2})", "unknown field \"frames\""},
        // A touch's finger is inside the touch; beside it the key means nothing.
        {R"({"frame": 1, "finger": 1, "touch": {"finger": 0, "phase": "began", "world": [0, 0]}})",
         "unknown field \"finger\""},
        {R"({"frame": 1, "click": "A", "finger": 1})", "unknown field \"finger\""},
        {R"({"frame": 1, "touch": 3})", "\"touch\" must be an object, got 3"},
        {R"({"frame": 1, "touch": {"phase": "began", "world": [0, 0]}})",
         "a touch needs \"finger\""},
        {R"({"frame": 1, "touch": {"finger": -2, "phase": "began", "world": [0, 0]}})",
         "\"finger\" must be a whole number 0 or more, got -2"},
        {R"({"frame": 1, "pointer": "down", "target": "A", "finger": "one"})",
         "\"finger\" must be a whole number 0 or more, got \"one\""},
        {R"({"frame": 1, "touch": {"finger": 0, "world": [0, 0]}})", "a touch needs \"phase\""},
        {R"({"frame": 1, "touch": {"finger": 0, "phase": "pressed", "world": [0, 0]}})",
         "unknown touch phase \"pressed\" (use began, moved, stationary, ended or canceled)"},
        {R"({"frame": 1, "touch": {"finger": 0, "phase": "began"}})",
         "a touch has exactly one of \"world\" and \"screen\""},
        {R"({"frame": 1, "touch": {"finger": 0, "phase": "began", "world": [0, 0], "screen": [0, 0]}})",
         "a touch has exactly one of \"world\" and \"screen\""},
        {R"({"frame": 1, "touch": {"finger": 0, "phase": "began", "world": [1]}})",
         "\"world\" must be [x, y], got [1]"},
        {R"({"frame": 1, "touch": {"finger": 0, "phase": "began", "screen": [1, "a"]}})",
         "\"screen\"[1] must be a number, got \"a\""},
        {R"({"frame": 1, "touch": {"finger": 0, "phase": "began", "screen": [1, 2], "force": 1}})",
         "unknown touch field \"force\""},
        {R"({"frame": 1, "click": ""})", "\"click\" must be a non-empty text, got \"\""},
        {R"({"frame": 1, "click": 4})", "\"click\" must be a non-empty text, got 4"},
        {R"({"frame": 1, "text": "Field"})", "a text event needs \"value\""},
        {R"({"frame": 1, "text": "Field", "value": 3})", "\"value\" must be a text, got 3"},
        {R"({"frame": 1, "text": "Field", "value": "x", "submit": "yes"})",
         "\"submit\" must be true or false, got \"yes\""},
        {R"({"frame": 1, "slider": "S", "value": "high"})",
         "\"value\" must be a number, got \"high\""},
        {R"({"frame": 1, "slider": "S", "value": 1e300})", "\"value\" is out of range: 1e+300"},
        {R"({"frame": 1, "pointer": "hover", "target": "B"})",
         "unknown pointer event \"hover\" (use enter, down, up or exit)"},
        {R"({"frame": 1, "pointer": "down"})", "a pointer event needs \"target\""},
        {R"({"frame": 1, "key": "space", "held": true})",
         "unknown key \"space\" (use left, right, up, down, enter, escape or backspace)"},
        {R"({"frame": 1, "key": "left"})", "a key event needs \"held\""},
        {R"({"frame": 1, "key": "left", "held": 1})", "\"held\" must be true or false, got 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A good line and a blank one first, so the bad line is line 3.
        const std::string text = "{\"frame\": 0, \"click\": \"Ok\"}\n\n" + c.line + "\n";
        // A row that raises nothing reaches ADD_FAILURE, which is not fatal, so the loop goes on
        // to the next row. An exception of another type is not caught here: it leaves the test
        // body, GoogleTest reports it as a failure, and the remaining rows do not run.
        try {
            Parse(text);
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), "script:3: " + c.message);
        }
    }
}

TEST(InputScript, HostileLinesGetOneShortMessage) {
    // Serves below as a key, a value and a phase. The expected messages keep the start and the end
    // of the text with "..." between them; for the array value it is the JSON form that is
    // shortened, so its brackets and quotes still show.
    const std::string huge(100000, 'x');
    struct Case {
        // Labels the row in a failure trace in place of the line itself, which may be over 100,000
        // characters long or contain a NUL byte.
        const char* what;
        std::string line;
        std::string message;
    };
    // Columns count from 1. In the first row the text up to the comma after "A" takes 26
    // characters and a space follows, so the second "frame" starts at column 28. In the nesting
    // row the outer object is level 1 and the first '[' is at column 19, so the sixteenth, at
    // column 34, would open level 17 and is refused. The NUL row gives std::string a length,
    // because a plain C string would end at the NUL.
    const Case cases[] = {
        {"a duplicate key", R"({"frame": 1, "click": "A", "frame": 2})",
         "at column 28: \"frame\" is given twice in one object; give each key once"},
        {"a duplicate touch key",
         R"({"frame": 1, "touch": {"finger": 0, "finger": 1, "phase": "began", "world": [0, 0]}})",
         "at column 37: \"finger\" is given twice in one object; give each key once"},
        {"a byte-order mark on a later line", "\xEF\xBB\xBF{\"frame\": 1, \"click\": \"A\"}",
         "a byte-order mark starts this line; only the file may start with one"},
        {"a NUL byte", std::string("{\"frame\": 1, \"click\": \"A\"}\0{\"frame\": 2}", 36),
         "a NUL byte at column 27; a script is text"},
        {"a trailing '/' in a path", R"({"frame": 1, "click": "Canvas/Button/"})",
         "\"click\": an object path ends with a name, not with '/', got \"Canvas/Button/\""},
        {"an empty name in a path", R"({"frame": 1, "pointer": "down", "target": "/Canvas"})",
         "\"target\": an object path starts with a name, not with '/', got \"/Canvas\""},
        {"a number too large for a double", R"({"frame": 1, "slider": "S", "value": 1e999})",
         "malformed JSON: at column 38: number overflow parsing '1e999'"},
        {"a point too large for a float",
         R"({"frame": 1, "touch": {"finger": 0, "phase": "began", "screen": [3e38, -3e39]}})",
         "\"screen\"[1] is out of range: -3e+39"},
        {"deep nesting", "{\"frame\": 1, \"x\": " + std::string(100000, '['),
         "malformed JSON: at column 34: nested more than 16 levels deep"},
        {"a huge unknown key", "{\"frame\": 1, \"click\": \"A\", \"" + huge + "\": 1}",
         "unknown field \"xxxxxxxxxxxxxxxxxxxxxxxxxxx...xxxxxxxxxxxxxxxxxxxxxxxxxxxx\""},
        {"a huge value of the wrong kind", "{\"frame\": 1, \"click\": [\"" + huge + "\"]}",
         "\"click\" must be a non-empty text, got "
         "[\"xxxxxxxxxxxxxxxxxxxxxxxxxx...xxxxxxxxxxxxxxxxxxxxxxxxxxx\"]"},
        {"a huge phase",
         "{\"frame\": 1, \"touch\": {\"finger\": 0, \"phase\": \"" + huge +
             "\", \"world\": [0, 0]}}",
         "unknown touch phase \"xxxxxxxxxxxxxxxxxxxxxxxxxxx...xxxxxxxxxxxxxxxxxxxxxxxxxxxx\" "
         "(use began, moved, stationary, ended or canceled)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Joining std::string objects copies by length, so the NUL row reaches the parser with its
        // NUL and the bytes after it.
        const std::string text = "{\"frame\": 0, \"click\": \"Ok\"}\n\n" + c.line + "\n";
        try {
            Parse(text);
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& e) {
            EXPECT_EQ(std::string(e.what()), "script:3: " + c.message);
            // The limit includes the "script:3: " prefix. Checking it apart from the exact text
            // means that a new row whose expected message is itself too long fails as well.
            EXPECT_LE(std::string(e.what()).size(), 200u);
        }
    }
}

// Reading /dev/zero never reaches an end, so the loader has to refuse it by its file type before
// it reads; a check that the file opens would not be enough. The paths assume a POSIX system where
// /tmp is a directory.
TEST(InputScript, OnlyARegularFileIsRead) {
    for (const std::string& path : {std::string("/tmp"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        try {
            backends::replay::LoadInputScript(path);
            ADD_FAILURE() << "no error";
        } catch (const InputScriptError& e) {
            const std::string why =
                path == "/tmp" ? "it is a directory; name a file" : "it is not a regular file";
            EXPECT_EQ(std::string(e.what()), "cannot read " + path + ": " + why);
        }
    }
}

// The message names the --input option, so renaming that option on the command line means changing
// the loader's text and this one together.
TEST(InputScript, AMissingFileNamesThePath) {
    try {
        backends::replay::LoadInputScript("/no/such/input.jsonl");
        FAIL() << "no error";
    } catch (const InputScriptError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "cannot read /no/such/input.jsonl: no such file (check the --input path)");
    }
}

}  // namespace

namespace {

TEST(InputScript, AByteOrderMarkStartsTheFileOnlyAndIsNotContent) {
    // The escape \xBF ends because '{' is not a hex digit. A digit or a letter from a to f
    // straight after it would be read as part of the escape, so such text has to start a new
    // literal.
    const InputScript s = Parse("\xEF\xBB\xBF{\"frame\": 3, \"key\": \"left\", \"held\": true}\n");
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].frame, 3);
    EXPECT_EQ(s.events[0].line, 1);
    // Anywhere else it is a byte that starts no value.
    EXPECT_THROW(Parse("{\"frame\": 1, \"key\": \"left\", \"held\": true}\n\xEF\xBB\xBF{}"),
                 InputScriptError);
}

}  // namespace
