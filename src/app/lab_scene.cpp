/*
 * Builds the arena for one balance setting by writing numbers into the scene's JSON before it is
 * parsed. FieldsOf lists the changes, ArenaWith reads the scene file and applies them in order
 * through Write, and the altered text then goes through the ordinary scene parser. Nothing is
 * written back to the file. Unreadable files, wrong paths and refused values come out as
 * LabSettingsError.
 */
#include "app/lab_scene.hpp"

#include <cmath>
#include <sstream>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "host/scene/json_text.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"
#include "host/scene/text_file.hpp"
#include "host/scene/type_registry.hpp"

namespace app {

namespace {

using nlohmann::json;

// Keeps empty parts, and a path without a slash gives one name, so the result has at least one
// entry, which Write relies on.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> names;
    std::size_t from = 0;
    for (std::size_t at = path.find('/'); at != std::string::npos; at = path.find('/', from)) {
        names.push_back(path.substr(from, at - from));
        from = at + 1;
    }
    names.push_back(path.substr(from));
    return names;
}

json* FindObject(json& list, const std::string& name) {
    if (!list.is_array()) {
        return nullptr;
    }
    for (json& o : list) {
        // The first object with the name wins. A name that is not a text makes value() throw a
        // JSON error, which ArenaWith reports.
        if (o.is_object() && o.value("name", std::string()) == name) {
            return &o;
        }
    }
    return nullptr;
}

std::string NumberFields(const host::ComponentType& type) {
    std::vector<std::string> names;
    for (const host::FieldInfo& f : type.fields) {
        if (f.shape == host::FieldInfo::Shape::Number || f.shape == host::FieldInfo::Shape::Whole) {
            names.push_back(f.name);
        }
    }
    return names.empty() ? "none" : host::NameList(names);
}

void Write(json& scene, const FieldSet& set, const std::string& where) {
    const std::string at = where + ": " + host::Shortened(set.path);
    // The type starts after the last slash and ends at the first dot after it, so object names may
    // contain dots. "Main Camera/Arm/Motor.Speed" has the slash at 15 and the dot at 21: object
    // path "Main Camera/Arm", type "Motor", field "Speed". The path must contain both marks.
    const auto slash = set.path.rfind('/');
    const auto dot = set.path.find('.', slash);
    const std::string typeName = set.path.substr(slash + 1, dot - slash - 1);
    const std::string fieldName = set.path.substr(dot + 1);
    json* object = nullptr;
    json* list = scene.contains("objects") ? &scene["objects"] : nullptr;
    for (const std::string& name : Split(set.path.substr(0, slash))) {
        object = list != nullptr ? FindObject(*list, name) : nullptr;
        if (object == nullptr) {
            throw LabSettingsError(at + ": the arena has no object " + host::Quoted(name) +
                                   " there (paths go from a root object, as \"Main Camera\")");
        }
        list = object->contains("children") ? &(*object)["children"] : nullptr;
    }
    json* component = nullptr;
    // `object` is not null here, as the walk above ran at least once and throws on a missing name.
    if (object->contains("components") && (*object)["components"].is_array()) {
        for (json& c : (*object)["components"]) {
            if (c.is_object() && c.value("type", std::string()) == typeName) {
                component = &c;
                break;
            }
        }
    }
    const host::ComponentType* type = GameTypes().FindComponent(typeName);
    if (component == nullptr || type == nullptr) {
        throw LabSettingsError(at + ": the object has no component " + host::Quoted(typeName));
    }
    const host::FieldInfo* field = type->FindField(fieldName);
    const bool whole = field != nullptr && field->shape == host::FieldInfo::Shape::Whole;
    if (field == nullptr || (!whole && field->shape != host::FieldInfo::Shape::Number)) {
        throw LabSettingsError(at + ": " + typeName + " has no number field " +
                               host::Quoted(fieldName) +
                               "; its number fields: " + NumberFields(*type));
    }
    // A whole field takes 3 but refuses 2.5, and stores 3 as an integer, not as 3.0.
    if (!field->range.Contains(set.value) || (whole && std::floor(set.value) != set.value)) {
        std::ostringstream value;
        value << set.value;
        throw LabSettingsError(at + " takes " + field->range.Text(whole) + ", got " + value.str());
    }
    (*component)[fieldName] = whole ? json(static_cast<std::int64_t>(set.value)) : json(set.value);
}

}  // namespace

// Write applies the list in order, so the last entry for a field wins: a setting's own paths beat
// its named values, and `extra` beats both.
std::vector<FieldSet> FieldsOf(const BalanceSetting& setting, const std::vector<FieldSet>& extra) {
    std::vector<FieldSet> out;
    for (const auto& [field, value] : setting.values) {
        out.push_back({kBalancePath + field, static_cast<double>(value)});
    }
    out.insert(out.end(), setting.fields.begin(), setting.fields.end());
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

std::shared_ptr<const host::SceneSpec> ArenaWith(const std::vector<FieldSet>& fields,
                                                 const std::string& where) {
    const std::string file = BuildList()[kArenaScene];
    std::string text;
    if (const std::string problem = host::ReadTextFile(file, text); !problem.empty()) {
        throw LabSettingsError(file + ": " + problem);
    }
    try {
        // With no changes the text goes to the parser as read, without a round trip through JSON.
        if (!fields.empty()) {
            json scene = host::ParseJson(text, file);
            for (const FieldSet& f : fields) {
                Write(scene, f, where);
            }
            text = scene.dump();
        }
        return host::ParseScene(file, text, GameTypes(), GameAssets());
    } catch (const host::JsonError& e) {
        throw LabSettingsError(e.what());
    } catch (const json::exception& e) {
        // A field of the wrong kind where a setting is written (a name that is not a text).
        throw LabSettingsError(file + ": " + host::JsonLibraryMessage(e));
    } catch (const host::SceneError& e) {
        throw LabSettingsError(where + ": " + e.what());
    }
}

}  // namespace app
