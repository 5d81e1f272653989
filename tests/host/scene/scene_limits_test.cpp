// Hostile scene files: numbers too large or out of their field's range, nesting deep enough to
// exhaust a stack, huge names and values, files that are no files. Each gets the usual one-line
// "file: place: what" error, short whatever the input, and nothing is built.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"
#include "support/engine_harness.hpp"

namespace {

// No asset catalogue is passed, as none of the scenes here names a sprite or a clip. The result is
// the whole message, whose length is checked as well as its words.
std::string ErrorOf(const std::string& text) {
    try {
        host::ParseScene("bad.json", text, host_test::TestTypes(), nullptr);
    } catch (const host::SceneError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string OneComponent(const std::string& component) {
    return R"({"objects": [{"name": "A", "components": [)" + component + "]}]}";
}

/// `levels` objects, each the only child of the one before.
std::string Chain(int levels, const std::string& extra = "") {
    // Chain(2) gives {"objects": [{"name": "N", "children": [{"name": "N", "children": []}]}]}.
    // Each level opens one brace and one bracket, and the outer pair adds two more, so 33 objects
    // make 68 levels of JSON. That stays under the parser's bound of 100, and the limit on objects
    // is the one that answers.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) {
        text += R"({"name": "N")" + extra + R"(, "children": [)";
    }
    for (int i = 0; i < levels; ++i) {
        text += "]}";
    }
    return text + "]}";
}

TEST(SceneLimits, EachHostileFileGetsItsExactMessage) {
    const std::string huge(100000, 'x');
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Limits are met in stages. 1e999 does not fit a double and fails in the JSON text, by line
    // and column; 1e300 fits and fails later at its field, by path. It is also too large for a
    // float, which refuses it for "speed" although that field names no range. Two scales of 40 are
    // each allowed, but the child ends up at 1600, above 1000. In the chain of 33 the path has 10
    // + 32 * 12 = 394 characters and is shown as 100: 48 from the front, three dots and 49 from
    // the end.
    const Case cases[] = {
        {"a number too large for a double",
         R"({"objects": [{"name": "A", "position": [1e999, 0]}]})",
         "bad.json: malformed JSON: line 1, column 41: number overflow parsing '1e999'"},
        {"deep nesting", std::string(70000, '['),
         "bad.json: malformed JSON: line 1, column 101: nested more than 100 levels deep"},
        {"position beyond the world", R"({"objects": [{"name": "A", "position": [1e300, 0]}]})",
         "bad.json: objects[0].position[0]: expected a number from -10000 to 10000, got 1e+300"},
        {"zero scale", R"({"objects": [{"name": "A", "scale": [1, 0]}]})",
         "bad.json: objects[0].scale[1]: expected a number above 0 up to 1000, got 0"},
        {"scales that multiply past the limit",
         R"({"objects": [{"name": "A", "scale": [40, 1], "children": [{"name": "B", "scale": [40, 1]}]}]})",
         "bad.json: objects[0].children[0].scale: with its parents' scales this object's scale is "
         "outside 0.001 to 1000"},
        {"negative mass", OneComponent(R"({"type": "RigidBody2D", "mass": -1})"),
         "bad.json: objects[0].components[0].mass: expected a number above 0 up to 1e+06, got -1"},
        {"friction above 1", OneComponent(R"({"type": "BoxCollider2D", "friction": 2})"),
         "bad.json: objects[0].components[0].friction: expected a number from 0 to 1, got 2"},
        {"a float field given more than a float holds",
         OneComponent(R"({"type": "Needy", "speed": 1e300})"),
         "bad.json: objects[0].components[0].speed: expected a number, got 1e+300"},
        {"a count beyond its ceiling",
         OneComponent(R"({"type": "ParticleSystem", "maxParticles": 1000000000})"),
         "bad.json: objects[0].components[0].maxParticles: expected a whole number from 0 to "
         "10000, got 1000000000"},
        {"an infinite particle rate", OneComponent(R"({"type": "ParticleSystem", "rate": -1e300})"),
         "bad.json: objects[0].components[0].rate: expected a number from 0 to 1000, got -1e+300"},
        {"an object path ending in '/'",
         OneComponent(R"({"type": "Needy", "speed": 1, "target": "A/"})"),
         "bad.json: objects[0].components[0].target: an object path ends with a name, not with "
         "'/', got \"A/\""},
        {"an object path with an empty name",
         OneComponent(R"({"type": "Needy", "speed": 1, "target": "A//B"})"),
         "bad.json: objects[0].components[0].target: an object path has a name between each two "
         "'/', got \"A//B\""},
        {"objects nested too deep", Chain(33),
         "bad.json: objects[0].children[0].children[0].children[0].c...]"
         ".children[0].children[0].children[0].children[0]: objects nest more than 32 levels deep; "
         "flatten the hierarchy"},
        {"a huge unknown key", R"({"objects": [{"name": "A", ")" + huge + R"(": 1}]})",
         "bad.json: objects[0].xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx: unknown key (an object has name, tag, "
         "position, scale, active, components, children)"},
        {"a huge text where a number belongs",
         OneComponent(R"({"type": "Needy", "speed": ")" + huge + R"("})"),
         "bad.json: objects[0].components[0].speed: expected a number, got "
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
        {"a huge target name",
         OneComponent(R"({"type": "Needy", "speed": 1, "target": ")" + huge + R"("})"),
         "bad.json: objects[0].components[0].target: no object "
         "\"xxxxxxxxxxxxxxxxxxxxxxxxxxx...xxxxxxxxxxxxxxxxxxxxxxxxxxxx\" in this scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = ErrorOf(c.text);
        EXPECT_EQ(got, c.message);
        // Some inputs are 100000 characters long, so this holds only if every quoted key, value
        // and path is cut before it goes into the message.
        EXPECT_LE(got.size(), 200u);
    }
}

TEST(SceneLimits, ThirtyTwoLevelsOfObjectsLoad) {
    // The other side of the bound: 33 levels are refused above, so 32 must be the last depth that
    // loads.
    EXPECT_EQ(ErrorOf(Chain(32)), "(no error)");
}

TEST(SceneLimits, OnlyRegularFilesOfBoundedSizeAreRead) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "scene_limits";
    std::filesystem::create_directories(dir);
    // The stream below makes the file, or empties one left by an earlier run; truncate then
    // stretches it to 1 MB past the limit.
    const std::filesystem::path big = dir / "big.json";
    { std::ofstream out(big); }
    // A sparse file: 65 MB long, no disk used.
    ASSERT_EQ(::truncate(big.c_str(), 65L << 20), 0);
    struct Case {
        std::string path;
        std::string message;
    };
    // The label is the last part of the path, even for a folder or a device ("zero" for
    // /dev/zero), and the full path follows in the reader's message.
    const Case cases[] = {
        {dir.string(),
         "scene_limits: cannot read " + dir.string() + ": it is a directory; name a file"},
        {"/dev/zero", "zero: cannot read /dev/zero: it is not a regular file"},
        {big.string(), "big.json: cannot read " + big.string() + ": it is larger than 64 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            host::ParseSceneFile(c.path, host_test::TestTypes(), nullptr);
            // Records the failure and goes on, so the remaining paths are still tried.
            ADD_FAILURE() << "no error";
        } catch (const host::SceneError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace

namespace {

/// A scene of `count` objects each holding `components` (JSON text), the last one `last`.
std::string Many(int count, const std::string& components, const std::string& last = "") {
    // The objects are named O0, O1 and so on. With a count of 2 and a text for the last one, O0
    // gets the common components and O1 the other text; when that text is empty, all of them get
    // the common one. Empty components give objects with an empty list, which still count as
    // objects.
    std::string s = R"({"objects": [)";
    for (int i = 0; i < count; ++i) {
        s += std::string(i == 0 ? "" : ", ") + R"({"name": "O)" + std::to_string(i) +
             R"(", "components": [)" + (i + 1 == count && !last.empty() ? last : components) + "]}";
    }
    return s + "]}";
}

TEST(SceneLimits, TotalsWhoseCostGrowsEachFrameAreBounded) {
    const std::string body = R"({"type": "RigidBody2D"})";
    const std::string circle = R"({"type": "CircleCollider2D", "radius": 0.5})";
    const std::string box = R"({"type": "BoxCollider2D", "size": [1, 1]})";
    // 62 is the most that lets 64 systems stay within 4000 particles: 64 * 62 = 3968, while 63
    // each would make 4032. The 65th system brings the total to 4030, past both limits, and the
    // message expected is the one about systems, so their count has to be checked first.
    const std::string sparks = R"({"type": "ParticleSystem", "maxParticles": 62})";
    struct Case {
        const char* what;
        std::string atLimit;  ///< loads
        std::string over;     ///< one more than the limit
        std::string message;
    };
    // The place named is the component that passes the limit, with indices from 0: the 65th body
    // sits in objects[64]. Circles and boxes share one count, so 64 objects with both make 128,
    // and the circle of the next object is the 129th. Particles are summed from "maxParticles":
    // 2000 + 2000 loads, 2000 + 2001 does not, although each number is within the 10000 that the
    // field itself allows.
    const Case cases[] = {
        {"bodies", Many(64, body), Many(65, body),
         "bad.json: objects[64].components[0]: with this RigidBody2D the scene holds more than 64 "
         "bodies, the most a scene may hold (each frame's cost grows with them)"},
        {"colliders of both kinds", Many(64, circle + ", " + box), Many(65, circle + ", " + box),
         "bad.json: objects[64].components[0]: with this CircleCollider2D the scene holds more "
         "than 128 colliders, the most a scene may hold (each frame's cost grows with them)"},
        {"particle systems", Many(64, sparks), Many(65, sparks),
         "bad.json: objects[64].components[0]: with this ParticleSystem the scene holds more than "
         "64 particle systems, the most a scene may hold (each frame's cost grows with them)"},
        {"particles", Many(2, R"({"type": "ParticleSystem", "maxParticles": 2000})"),
         Many(2, R"({"type": "ParticleSystem", "maxParticles": 2000})",
              R"({"type": "ParticleSystem", "maxParticles": 2001})"),
         "bad.json: objects[1].components[0]: with this ParticleSystem the scene holds more than "
         "4000 particles, the most a scene may hold (each frame's cost grows with them)"},
        {"objects", Many(4000, ""), Many(4001, ""),
         "bad.json: objects[4000]: the scene holds more than 4000 objects, the most a scene may "
         "hold"},
    };
    // Both sides are tried, so a limit that moves by one in either direction fails here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorOf(c.atLimit), "(no error)");
        EXPECT_EQ(ErrorOf(c.over), c.message);
    }
}

}  // namespace
