// Bad scene files: every error names the file, the JSON path and what was expected
// ("file: json.path: what"), and a scene that fails builds nothing.

#include <gtest/gtest.h>

#include <string>

#include "app/game_assets.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"
#include "support/engine_harness.hpp"

namespace {

struct BadScene {
    const char* what;
    std::string text;
    std::string message;  ///< the whole message, or its beginning when `prefixOnly`
    // Set for the messages that end in a list of known types, sprites or clips. Only the text up
    // to that list is compared, so a new sprite does not break the case.
    bool prefixOnly = false;
};

/// A scene with one object "A" holding the given components (JSON text).
std::string OneObject(const std::string& components) {
    // The components are pasted between the brackets as they are, so several can be given,
    // separated by commas; the first is objects[0].components[0]. The text before them is 42
    // characters long, which matters for errors given by column: in the case with "speed" twice,
    // the second one starts 30 characters after the component does, at column 43 + 30 = 73.
    return R"({"objects": [{"name": "A", "components": [)" + components + "]}]}";
}

// The text is parsed directly, so "bad.json" is only the label that opens each message. The asset
// catalogue is passed because the sprite and clip cases need names to be looked up. Errors of the
// JSON stage must arrive as SceneError too: only that type is caught, and another one would end
// the test.
std::string ErrorOf(const std::string& text) {
    try {
        host::ParseScene("bad.json", text, host_test::TestTypes(), app::GameAssets());
    } catch (const host::SceneError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(SceneErrors, EachBadFileGetsItsExactMessage) {
    // Each scene has one mistake, so the message cannot depend on which check runs first. Needy
    // requires "speed", so cases about its other fields set it to 1. Places use indices from 0,
    // and templates go by name: the second child of the first object is objects[0].children[1], a
    // template's component templates.Ball.components[0]. Text that is broken as JSON, or repeats a
    // key, has no such path and is placed by line and column instead. References fail in steps,
    // each with its own message: an unknown type, a missing object, an object without the
    // component needed, a method that cannot be bound.
    const BadScene cases[] = {
        {"malformed JSON names the line", "{\"objects\": [\n  {\"name\": \"A\",,}\n]}",
         "bad.json: malformed JSON: parse error at line 2, column 16: syntax error while parsing "
         "object key - unexpected ','; expected string literal"},
        {"a field given twice", OneObject(R"({"type": "Needy", "speed": 5, "speed": 1000000})"),
         "bad.json: line 1, column 73: \"speed\" is given twice in one object; give each key "
         "once"},
        {"a default state that is no state",
         OneObject(R"({"type": "Animator", "states": [{"name": "Idle", "sprite": "element_fire"}],
                       "defaultState": "Idel"})"),
         "bad.json: objects[0].components[0].defaultState: no state \"Idel\" in \"states\" "
         "(there are: Idle)"},
        {"not an object at the top", "[1, 2]",
         "bad.json: (top): expected an object {\"objects\": [...], \"templates\": {...}}, got "
         "[1,2]"},
        {"no objects list", R"({"templates": {}})",
         "bad.json: objects: missing (a scene needs a list of objects, which may be empty)"},
        {"unknown top-level key", R"({"objects": [], "object": []})",
         "bad.json: object: unknown key (a scene has objects, templates and comment)"},
        {"object without a name", R"({"objects": [{"tag": "T"}]})",
         "bad.json: objects[0]: missing \"name\""},
        {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
         "bad.json: objects[0].colour: unknown key (an object has name, tag, position, scale, "
         "active, components, children)"},
        {"position of the wrong kind", R"({"objects": [{"name": "A", "position": [1, "up"]}]})",
         "bad.json: objects[0].position[1]: expected a number, got \"up\""},
        {"component without a type", OneObject(R"({"speed": 1})"),
         "bad.json: objects[0].components[0]: missing \"type\" (the component's type name)"},
        {"unknown type", OneObject(R"({"type": "Nope"})"),
         "bad.json: objects[0].components[0].type: unknown component type \"Nope\" (known: "
         "Animator, AudioSource, BoxCollider2D, ",
         true},
        {"unknown field", OneObject(R"({"type": "Needy", "speed": 1, "sped": 2})"),
         "bad.json: objects[0].components[0].sped: unknown field of Needy (fields: speed, target, "
         "probe, prefab)"},
        {"missing required field", OneObject(R"({"type": "Needy"})"),
         "bad.json: objects[0].components[0].speed: missing; Needy needs this field"},
        {"wrong value type", OneObject(R"({"type": "Needy", "speed": "fast"})"),
         "bad.json: objects[0].components[0].speed: expected a number, got \"fast\""},
        {"whole number expected", OneObject(R"({"type": "Probe", "value": 1.5})"),
         "bad.json: objects[0].components[0].value: expected a whole number, got 1.5"},
        {"unknown enum value", OneObject(R"({"type": "RigidBody2D", "bodyType": "floaty"})"),
         "bad.json: objects[0].components[0].bodyType: expected one of dynamic, kinematic, "
         "static, got \"floaty\""},
        {"dangling object reference",
         OneObject(R"({"type": "Needy", "speed": 1, "target": "Nowhere"})"),
         "bad.json: objects[0].components[0].target: no object \"Nowhere\" in this scene"},
        {"dangling child path",
         R"({"objects": [{"name": "A", "children": [{"name": "B"}]},
                         {"name": "C", "components": [
                           {"type": "Needy", "speed": 1, "target": "A/X"}]}]})",
         "bad.json: objects[1].components[0].target: no object \"A/X\" in this scene"},
        {"reference to an object without the component",
         OneObject(R"({"type": "Needy", "speed": 1, "probe": "A"})"),
         "bad.json: objects[0].components[0].probe: object \"A\" has no component of the kind "
         "this field needs"},
        {"unknown template", OneObject(R"({"type": "Needy", "speed": 1, "prefab": "Ghost"})"),
         "bad.json: objects[0].components[0].prefab: no template \"Ghost\" in this file's "
         "\"templates\""},
        {"error inside a template",
         R"({"objects": [], "templates": {"Ball": {"name": "Ball", "components": [
              {"type": "Needy", "speed": true}]}}})",
         "bad.json: templates.Ball.components[0].speed: expected a number, got true"},
        {"error in a nested child",
         R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C",
              "components": [{"type": "Needy"}]}]}]})",
         "bad.json: objects[0].children[1].components[0].speed: missing; Needy needs this field"},
        {"unknown sprite", OneObject(R"({"type": "SpriteRenderer", "sprite": "element_lava"})"),
         "bad.json: objects[0].components[0].sprite: no sprite named \"element_lava\" (there are: ",
         true},
        {"unknown sound clip", OneObject(R"({"type": "AudioSource", "clip": "Boing"})"),
         "bad.json: objects[0].components[0].clip: no sound clip named \"Boing\" (there are: ",
         true},
        {"binding to a method that does not exist",
         OneObject(
             R"({"type": "Needy", "speed": 1}, {"type": "Button", "onClick": ["Needy.Run"]})"),
         "bad.json: objects[0].components[1].onClick[0]: Needy has no bindable method \"Run\" (it "
         "has: Go)"},
        {"binding without a method", OneObject(R"({"type": "Button", "onClick": ["Needy"]})"),
         "bad.json: objects[0].components[0].onClick[0]: expected \"Type.Method\" or "
         "\"Object/Path:Type.Method\", got \"Needy\""},
        {"binding to an unknown type", OneObject(R"({"type": "Button", "onClick": ["Nope.Go"]})"),
         "bad.json: objects[0].components[0].onClick[0]: unknown component type \"Nope\""},
        {"binding to a type no object has",
         OneObject(R"({"type": "Button", "onClick": ["Needy.Go"]})"),
         "bad.json: objects[0].components[0].onClick[0]: no object of this scene has a Needy "
         "component"},
        {"binding to a path without that type",
         R"({"objects": [{"name": "A", "children": [{"name": "B"}], "components": [
              {"type": "Needy", "speed": 1}, {"type": "Button", "onClick": ["A/B:Needy.Go"]}]}]})",
         "bad.json: objects[0].components[1].onClick[0]: object \"A/B\" has no component of the "
         "kind this field needs"},
    };
    for (const BadScene& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = ErrorOf(c.text);
        if (c.prefixOnly) {
            // substr stops at the end of a shorter text, so "(no error)" simply compares unequal.
            // The full message is added to the output because the comparison shows only its
            // beginning.
            EXPECT_EQ(got.substr(0, c.message.size()), c.message) << got;
        } else {
            EXPECT_EQ(got, c.message);
        }
    }
}

TEST(SceneErrors, AGoodSceneParsesWithTheCatalogue) {
    // The same kinds of fields as above, all filled in correctly.
    const std::string text = R"({
      "objects": [
        {"name": "A", "position": [1, 2], "children": [{"name": "B", "components": [{"type": "Probe"}]}],
         "components": [
          {"type": "Needy", "speed": 1, "target": "A/B", "probe": "B", "prefab": "Ball"},
          {"type": "SpriteRenderer", "sprite": "element_fire"},
          {"type": "AudioSource", "clip": "Click"},
          {"type": "Button", "onClick": ["Needy.Go", "A:Needy.Go"]}]}
      ],
      "templates": {"Ball": {"name": "Ball", "components": [{"type": "Probe", "value": 3}]}}
    })";
    EXPECT_EQ(ErrorOf(text), "(no error)");
}

TEST(SceneErrors, AFileThatCannotBeReadSaysWhich) {
    try {
        // The label comes from the path here, not from the caller: the message opens with the last
        // part, missing.json, and then quotes the full path in the reader's own words. The
        // reader's error has to come out as a SceneError, the one type caught below.
        host::ParseSceneFile("/no/such/dir/missing.json", host_test::TestTypes(), nullptr);
        // FAIL returns from the test at once, without throwing, so the handler below does not see
        // it.
        FAIL() << "no error";
    } catch (const host::SceneError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "missing.json: cannot read /no/such/dir/missing.json: no such file");
    }
}

}  // namespace
