// The one JSON entry point and the one file reader: every text the library would take wrongly
// (a repeated key, nesting that recursion later pays for, a number out of range) and every file
// that is no file is refused with one line that says where and what.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/scene/json_text.hpp"
#include "host/scene/text_file.hpp"

namespace {

// Parses the text under the label "t.json" and returns the error's message, so a test can compare
// it whole. Only a JsonError is caught; an exception of another kind would leave this function and
// fail the test. The parsed value is dropped, so "(no error)" says that the text was accepted, not
// what it was read as.
std::string ErrorOf(const std::string& text, int maxNesting = host::kMaxJsonNesting) {
    try {
        host::ParseJson(text, "t.json", maxNesting);
    } catch (const host::JsonError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(JsonText, RefusesWhatTheLibraryWouldTakeWrongly) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"a repeated key", "{\"Health\": 5,\n \"Health\": 1000000}",
         "t.json: line 2, column 2: \"Health\" is given twice in one object; give each key once"},
        {"a repeated key deep inside",
         R"({"objects": [{"name": "A", "components": [{"type": "T", "x": 1, "x": 2}]}]})",
         "t.json: line 1, column 65: \"x\" is given twice in one object; give each key once"},
        {"a repeated key spelt with an escape", R"({"a": 1, "\u0061": 2})",
         "t.json: line 1, column 10: \"a\" is given twice in one object; give each key once"},
        {"a repeated key in a long object",
         R"({"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k10":0,"k3":3})",
         "t.json: line 1, column 73: \"k3\" is given twice in one object; give each key once"},
        {"a repeated key after strings that end in backslashes",
         R"({"a": "\\", "b\\": ["\"", "]"], "b\\": 2})",
         "t.json: line 1, column 33: \"b\\\" is given twice in one object; give each key once"},
        {"nesting past the bound", std::string(101, '[') + std::string(101, ']'),
         "t.json: malformed JSON: line 1, column 101: nested more than 100 levels deep"},
        {"a number too large for a double", "{\"a\": [1,\n 4e800]}",
         "t.json: malformed JSON: line 2, column 2: number overflow parsing '4e800'"},
        {"a number alone", "1e999",
         "t.json: malformed JSON: line 1, column 1: number overflow parsing '1e999'"},
        {"broken text", "{\"a\": }",
         "t.json: malformed JSON: parse error at line 1, column 7: syntax error while parsing "
         "value - unexpected '}'; expected '[', '{', or a literal"},
        {"bytes that are not UTF-8", "[\"\xff\"]",
         "t.json: malformed JSON: parse error at line 1, column 3: syntax error while parsing "
         "value - invalid string: ill-formed UTF-8 byte; last read: '\"\\xFF'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }
}

TEST(JsonText, TakesWhatLooksAlikeButIsNotRepeated) {
    // A check that merely compared strings or counted brackets in the raw text would refuse some
    // of these. The last holds 100 open brackets, the most the default bound lets through; 101
    // fail in the test above.
    const std::string cases[] = {
        R"({"a": {"a": 1}, "b": {"a": 2}})",             // the same key in different objects
        R"([{"a": 1}, {"a": 2}])",                       // in sibling objects of a list
        R"({"a": "{\"b\": 1, \"b\": 2}", "c": "[[["})",  // brackets and keys inside strings
        R"({"a": ["a", "a"], "b": "a"})",                // values equal to a key
        "\xEF\xBB\xBF{\"a\": 1}",                        // a byte-order mark
        std::string(100, '[') + std::string(100, ']'),   // nesting at the bound
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorOf(text), "(no error)");
    }
    // A bound given by the caller replaces the default: with 2, the third bracket is the first one
    // too deep, hence column 3.
    EXPECT_EQ(ErrorOf("[[[1]]]", 2),
              "t.json: malformed JSON: line 1, column 3: nested more than "
              "2 levels deep");
}

TEST(JsonText, OnlyARegularFileOfBoundedSizeIsRead) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "json_text";
    std::filesystem::create_directories(dir);
    const std::filesystem::path fifo = dir / "pipe.json";
    // mkfifo fails when the name already exists, so a pipe left by an earlier run has to go first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path big = dir / "big.json";
    { std::ofstream out(big); }
    // truncate needs an existing file, which the stream above made and closed. 65 shifted left by
    // 20 bits is 68157440 bytes, 1 MB past the 64 MB the message names.
    ASSERT_EQ(::truncate(big.c_str(), 65L << 20), 0);  // sparse: no disk used
    const std::filesystem::path good = dir / "good.json";
    { std::ofstream(good) << R"({"a": [1, 2]})"; }
    struct Case {
        std::string path;
        std::string message;
    };
    // The hint "check the path" shows up only for "no such file", which also covers a path that
    // leads through a plain file (good.json/x). The pipe has no writer and /dev/zero has no end,
    // so simply opening and reading them could go on forever; both must be refused for their kind.
    const Case cases[] = {
        {"/no/such/f.json", "cannot read /no/such/f.json: no such file (check the path)"},
        {dir.string() + "/good.json/x",
         "cannot read " + dir.string() + "/good.json/x: no such file (check the path)"},
        {dir.string(), "cannot read " + dir.string() + ": it is a directory; name a file"},
        {"/dev/zero", "cannot read /dev/zero: it is not a regular file"},
        {fifo.string(), "cannot read " + fifo.string() + ": it is not a regular file"},
        {big.string(), "cannot read " + big.string() + ": it is larger than 64 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            host::ReadJsonFile(c.path, "check the path");
            ADD_FAILURE() << "no error";
        } catch (const host::JsonError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(host::ReadJsonFile(good.string()), nlohmann::json::parse(R"({"a": [1, 2]})"));
}

}  // namespace

namespace {

TEST(WholeFile, IsWrittenWholeOrNotAtAll) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "whole_file";
    // The listing at the end must show only what this run makes, so whatever an earlier run left
    // is cleared.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    const std::string file = (dir / "state.json").string();
    EXPECT_EQ(host::CheckWritable(file), "");
    EXPECT_FALSE(std::filesystem::exists(file)) << "checking writes nothing";
    EXPECT_EQ(host::WriteFileWhole(file, "a long first version"), "");
    // The second text is shorter than the first: written over it without cutting the file, the
    // result would read "second first version".
    EXPECT_EQ(host::WriteFileWhole(file, "second"), "");
    std::string text;
    EXPECT_EQ(host::ReadTextFile(file, text), "");
    EXPECT_EQ(text, "second") << "replaced whole, not written over";
    struct Case {
        std::string path;
        std::string message;
    };
    // Both functions must give the same message for the same bad path, so a caller who checks
    // early is told what the write itself would say.
    const Case cases[] = {
        {(dir / "none" / "x.png").string(),
         "cannot write " + (dir / "none" / "x.png").string() + ": its folder does not exist"},
        {(dir / "sub").string(),
         "cannot write " + (dir / "sub").string() + ": it is a directory; name a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(host::CheckWritable(c.path), c.message);
        EXPECT_EQ(host::WriteFileWhole(c.path, "x"), c.message);
    }
    std::vector<std::string> names;
    // The order of a directory listing is not specified, so the names are sorted before they are
    // compared. A helper file that a write left in this folder would show up as an extra name.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"state.json", "sub"})) << "no file left beside";
}

}  // namespace
