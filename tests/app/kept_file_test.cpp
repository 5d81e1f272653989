// The kept file: what is written reads back the same, it is replaced whole (no half-written
// file is ever left under its name), and a damaged or foreign file is set aside with one line
// while the game starts clean; its place follows XDG_DATA_HOME.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/kept_file.hpp"

namespace {

namespace fs = std::filesystem;

// Whatever an earlier run left under this name is deleted first, so an old kept.json or
// kept.json.damaged cannot decide a result. Calling it again with the same name starts over with
// an empty folder.
std::string Folder(const std::string& name) {
    const std::string dir = std::string(CC_TEST_OUT) + "/kept/" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before anything loads it. Binary mode writes them unchanged.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(KeptFile, WhatIsSavedLoadsBackAndReplacesTheOldFileWhole) {
    const std::string dir = Folder("round-trip");
    // The folder is made on the first save.
    const std::string path = dir + "/sub/kept.json";
    std::ostringstream err;
    app::KeptFile file(path, err);
    EXPECT_TRUE(file.Load().empty()) << "no file yet: nothing kept, nothing said";
    // The map mixes numbers with texts holding non-ASCII letters, quotes, a backslash and a
    // newline, which must survive the escaping and unescaping of JSON.
    const host::KeptMap first = {
        {"sound.effects", 0.25},
        {"sound.muted", 1.0},
        {"tournament.player1.name", std::string("\u00C9lo\u00EFse \u0416")},
        {"tournament.player2.name", std::string("\"Bob\" \\ \n")}};
    file.Save(first);
    EXPECT_EQ(file.Load(), first);
    // It shares no key with the first map, so a save that merged into the old file instead of
    // replacing it would leave sound.effects behind and fail the comparison.
    const host::KeptMap second = {{"balance.Health", 7.0}};
    file.Save(second);
    // A new object has no memory of the save, so the values can only come from the disk.
    EXPECT_EQ(app::KeptFile(path, err).Load(), second);
    EXPECT_FALSE(fs::exists(path + ".new")) << "the temporary file is renamed, not left";
    EXPECT_EQ(err.str(), "");
}

TEST(KeptFile, ADamagedOrForeignFileIsSetAsideWithOneLineAndNothingIsRead) {
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The first and last texts are not JSON at all; the others parse and fail later, on the shape,
    // the format, the version or the type of a value. The binary text gives its length because it
    // starts with a zero byte, where a plain literal would end at once.
    const Case cases[] = {
        {"cut", "{\"format\": \"cauldron-clash kept state\", \"version\": 1, \"val", "malformed"},
        {"foreign", "{\"format\": \"someone else\", \"version\": 1, \"values\": {}}", "not a"},
        {"list", "[1, 2, 3]", "not a"},
        {"newer", "{\"format\": \"cauldron-clash kept state\", \"version\": 2, \"values\": {}}",
         "version 2"},
        {"bad value",
         "{\"format\": \"cauldron-clash kept state\", \"version\": 1, \"values\": {\"a\": [1]}}",
         "a number or a text"},
        {"binary", std::string("\x00\xFF\x01", 3), "malformed"},
    };
    for (const Case& c : cases) {
        // The folder is emptied for each case, so the .damaged file found below is this case's
        // own.
        const std::string dir = Folder("damaged");
        const std::string path = dir + "/kept.json";
        Write(path, c.text);
        std::ostringstream err;
        EXPECT_TRUE(app::KeptFile(path, err).Load().empty()) << c.name;
        const std::string line = err.str();
        EXPECT_NE(line.find(c.says), std::string::npos) << c.name << ": " << line;
        EXPECT_NE(line.find(path), std::string::npos) << c.name << ": " << line;
        // The first newline must be the last character. An empty message would also pass, both
        // sides being npos, but the two searches above have already required text.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << c.name << ": one line: " << line;
        EXPECT_FALSE(fs::exists(path)) << c.name;
        EXPECT_TRUE(fs::exists(path + ".damaged")) << c.name << ": set aside, not deleted";
    }
}

TEST(KeptFile, AFolderThatCannotBeWrittenSaysSoOnceAndKeepsTheOldFile) {
    const std::string dir = Folder("blocked");
    // A directory where the temporary file would go: it cannot be created there.
    fs::create_directories(dir + "/kept.json.new");
    // Written directly, since in this folder Save has no way to put the old file there.
    Write(dir + "/kept.json", app::KeptFile::Serialize({{"sound.music", 0.5}}));
    std::ostringstream err;
    app::KeptFile file(dir + "/kept.json", err);
    // Two different values, neither equal to the old 0.5, so Load shows if either one got through.
    file.Save({{"sound.music", 0.1}});
    file.Save({{"sound.music", 0.2}});
    EXPECT_EQ(file.Load(), (host::KeptMap{{"sound.music", 0.5}}));
    const std::string line = err.str();
    EXPECT_NE(line.find("cannot keep"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "once: " << line;
}

TEST(KeptFile, ItsPlaceFollowsXdgDataHomeThenHome) {
    const char* const oldData = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate the pointer from getenv; after that
    // oldData is only compared with null.
    const std::string saved = oldData != nullptr ? oldData : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(app::KeptFilePath(), "/data/here/cauldron-clash/kept.json");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(app::KeptFilePath(), "/home/ann/.local/share/cauldron-clash/kept.json");
    // An unset variable is not the same as an empty one, so it is removed again rather than set to
    // "".
    if (oldData != nullptr) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
