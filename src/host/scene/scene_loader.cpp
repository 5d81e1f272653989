/*
 * Turns the JSON text of a scene into a checked `SceneSpec` and builds live objects from it.
 * Parsing goes over the data twice: `StructureReader` makes the tree of objects and component
 * entries, then `CheckFields` reads each field into a throwaway component and stores in the spec
 * how to set it. Building goes through `BuildContext`, which creates the objects first, then sets
 * fields, then wakes components. The field readers are the same in both halves; the `LoadContext`
 * they get answers from the spec while checking and from live objects while building. A problem
 * found while parsing throws `SceneError`; a field that fails while building is reported and
 * skipped.
 */
#include "host/scene/scene_loader.hpp"

#include <cmath>
#include <cstdio>
#include <map>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/object_assembly.hpp"
#include "host/scene/asset_catalogue.hpp"
#include "host/scene/json_text.hpp"
#include "host/scene/json_value.hpp"
#include "host/scene/load_context.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_spec.hpp"
#include "host/scene/text_file.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

using scene_json::json;
using scene_json::Wrap;

namespace {

// The file's name for messages: its last part, as `Shortened` shows it.
std::string FileName(const std::string& path) {
    // "data/level1.json" gives "level1.json"; a path without '/' is used whole.
    const auto slash = path.find_last_of('/');
    return Shortened(slash == std::string::npos ? path : path.substr(slash + 1), 100);
}

/// Where an object's parent puts it: world position and scale from the root down.
struct Placement {
    // The defaults change nothing: a root's world position and scale come out equal to its own.
    double position[3] = {0.0, 0.0, 0.0};
    double scale[3] = {1.0, 1.0, 1.0};
};

// --- structure: objects, templates, component entries -----------------------------------------

class StructureReader {
  public:
    // Keeps a reference to `types`, so the registry must outlive the reader.
    StructureReader(const TypeRegistry& types, const std::string& file)
        : types_(types), file_(Shortened(file, 100)) {}

    // Callers rely on this not returning: `ReadComponent`, for one, uses its type pointer right
    // after the null check that ends here.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw SceneError(file_ + ": " + Shortened(path) + ": " + what);
    }

    /// Reads one object and its children; `depth` is 1 for a root object, placed by `parent`.
    ObjectSpec ReadObject(const json& j, const std::string& path, int depth,
                          const Placement& parent = {}) const {
        // Checked before anything is read, so the recursion below is bounded whatever the file
        // holds. A chain of exactly `kMaxObjectDepth` objects passes; one more fails.
        if (depth > kMaxObjectDepth) {
            Fail(path, "objects nest more than " + std::to_string(kMaxObjectDepth) +
                           " levels deep; flatten the hierarchy");
        }
        if (!j.is_object()) {
            Fail(path,
                 codec::Expected("an object {\"name\": ..., \"components\": [...]}", Wrap(j)));
        }
        ObjectSpec spec;
        spec.path = path;
        bool hasName = false;
        // Points into `j`, which stays unchanged until the children are read at the end of this
        // call.
        std::vector<const json*> childValues;
        for (const auto& [key, value] : j.items()) {
            const std::string at = path + "." + key;
            if (key == "name") {
                // The type test has to come first: `get<std::string>` throws the JSON library's
                // own exception on any other type, and the message would lack the path.
                if (!value.is_string() || value.get<std::string>().empty()) {
                    Fail(at, codec::Expected("a non-empty text", Wrap(value)));
                }
                spec.name = value.get<std::string>();
                hasName = true;
            } else if (key == "tag") {
                if (!value.is_string()) {
                    Fail(at, codec::Expected("a text", Wrap(value)));
                }
                spec.tag = value.get<std::string>();
            } else if (key == "position") {
                spec.position = ReadVec3(value, at, {-limits::kWorld, limits::kWorld, false, true});
            } else if (key == "scale") {
                spec.scale = ReadVec3(value, at, {0.0, limits::kSize, true, true});
            } else if (key == "active") {
                if (!value.is_boolean()) {
                    Fail(at, codec::Expected("true or false", Wrap(value)));
                }
                spec.active = value.get<bool>();
            } else if (key == "components") {
                if (!value.is_array()) {
                    Fail(at, codec::Expected("a list of components", Wrap(value)));
                }
                for (std::size_t i = 0; i < value.size(); ++i) {
                    spec.components.push_back(
                        ReadComponent(value[i], at + "[" + std::to_string(i) + "]"));
                }
            } else if (key == "children") {
                if (!value.is_array()) {
                    Fail(at, codec::Expected("a list of objects", Wrap(value)));
                }
                // Read once the object's own position and scale are known, whatever the key
                // order.
                for (const auto& child : value) {
                    childValues.push_back(&child);
                }
            } else {
                Fail(at,
                     "unknown key (an object has name, tag, position, scale, active, components, "
                     "children)");
            }
        }
        if (!hasName) {
            Fail(path, "missing \"name\"");
        }
        // Scales multiply and offsets add down the hierarchy: the product must stay within the
        // limits a single object has, or a deep chain reaches infinity.
        Placement here;
        // The axes as arrays, so that one loop can combine and check them.
        const float local[3] = {spec.position.x, spec.position.y, spec.position.z};
        const float scale[3] = {spec.scale.x, spec.scale.y, spec.scale.z};
        for (int k = 0; k < 3; ++k) {
            // With a parent at x = 10 and scale 2, a child at local x = 3 lands at 10 + 2 * 3 =
            // 16. Its offset is scaled by the parent alone; its own scale acts on its children.
            here.position[k] = parent.position[k] + parent.scale[k] * local[k];
            here.scale[k] = parent.scale[k] * scale[k];
            // Runs for each object, also when the file gives no "position": a parent's scale can
            // push out a child whose own numbers are in range.
            if (std::fabs(here.position[k]) > limits::kWorld) {
                Fail(path + ".position",
                     "with its parents' positions and scales this object is "
                     "farther than " +
                         std::to_string(int(limits::kWorld)) + " world units from the origin");
            }
            // The lower bound matters as much as the upper one: nested scales of 0.05 give 0.05,
            // 0.0025, then 0.000125, and the third level fails. Zero and negative products fail
            // here too.
            if (here.scale[k] > limits::kSize || here.scale[k] < 1.0 / limits::kSize) {
                Fail(path + ".scale",
                     "with its parents' scales this object's scale is outside "
                     "0.001 to 1000");
            }
        }
        // The children start from `here`, which has passed the limits above, so the products grow
        // from bounded numbers. The index in the path is the child's place in the file's list.
        for (std::size_t i = 0; i < childValues.size(); ++i) {
            spec.children.push_back(ReadObject(
                *childValues[i], path + ".children[" + std::to_string(i) + "]", depth + 1, here));
        }
        return spec;
    }

  private:
    Vec3 ReadVec3(const json& j, const std::string& path, const NumberRange& range) const {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) {
            Fail(path, codec::Expected("[x, y] or [x, y, z]", Wrap(j)));
        }
        float v[3] = {0.0f, 0.0f, 0.0f};
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (!j[i].is_number()) {
                Fail(at, codec::Expected("a number", Wrap(j[i])));
            }
            // Read as a double and tested before it is narrowed: converting a value such as 1e300,
            // which no float can hold, is undefined behaviour.
            const double d = j[i].get<double>();
            if (!range.ContainsAsFloat(d)) {
                Fail(at, codec::Expected(range.Text(false), Wrap(j[i])));
            }
            v[i] = static_cast<float>(d);
        }
        // With two numbers z stays 0 if the range allows 0, as it does for a position. Otherwise z
        // becomes 1, or the range's maximum when that is below 1, so a scale [2, 3] whose range
        // leaves 0 out reads as (2, 3, 1).
        if (j.size() == 2 && !range.Contains(v[2])) {
            v[2] = static_cast<float>(range.max < 1.0 ? range.max : 1.0);
        }
        return {v[0], v[1], v[2]};
    }

    // Resolves the type but leaves the field values unchecked: they may name objects or templates
    // that come later in the file, so `CheckFields` waits until the whole tree exists.
    ComponentSpec ReadComponent(const json& j, const std::string& path) const {
        if (!j.is_object()) {
            Fail(path, codec::Expected("a component {\"type\": ..., fields...}", Wrap(j)));
        }
        const auto type = j.find("type");
        if (type == j.end() || !type->is_string()) {
            Fail(path, "missing \"type\" (the component's type name)");
        }
        const std::string typeName = type->get<std::string>();
        const ComponentType* ct = types_.FindComponent(typeName);
        if (ct == nullptr) {
            Fail(path + ".type", "unknown component type " + Quoted(typeName) +
                                     " (known: " + NameList(types_.ComponentNames()) + ")");
        }
        ComponentSpec spec;
        spec.type = ct;
        spec.path = path;
        // The entry gets its own copy of the JSON because the parsed document ends with
        // `ParseScene`, while building still reads from these values. Being on the heap, the copy
        // stays in place when the spec moves into its vector, so pointers into it hold.
        auto fields = std::make_shared<FieldValues>();
        fields->value = j;
        // Without this `CheckFields` would take "type" for a field and look it up among the type's
        // own.
        fields->value.erase("type");
        spec.fields = std::move(fields);
        return spec;
    }

    const TypeRegistry& types_;
    std::string file_;
};

// --- checking field values against the parsed file ------------------------------------------

const ObjectSpec* FindSpec(const std::vector<ObjectSpec>& roots, std::string_view path) {
    // A path with '/' starts at a root: "arm/hand" needs a root named "arm". Among siblings of the
    // same name the first in the file wins.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const ObjectSpec* current = nullptr;
    for (const auto& o : roots) {
        if (o.name == head) {
            current = &o;
            break;
        }
    }
    if (slash == std::string_view::npos) {
        if (current == nullptr) {
            // A bare name finds an object at any depth, as a live lookup would.
            for (const auto& o : roots) {
                // Each call tries a whole level before going deeper, so with roots A (child B) and
                // B the name "B" gives the root, not A's child.
                if (const ObjectSpec* found = FindSpec(o.children, path)) {
                    return found;
                }
            }
        }
        return current;
    }
    std::string_view rest = path.substr(slash + 1);
    // A part without a match sets `current` to null, which ends the walk and becomes the result.
    while (current != nullptr && !rest.empty()) {
        const auto next = rest.find('/');
        const std::string_view part = rest.substr(0, next);
        const ObjectSpec* child = nullptr;
        for (const auto& c : current->children) {
            if (c.name == part) {
                child = &c;
                break;
            }
        }
        current = child;
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    return current;
}

// Visits a parent before its children, in file order, and has no early stop: `f` sees the whole
// tree.
void ForEachSpec(const std::vector<ObjectSpec>& roots,
                 const std::function<void(const ObjectSpec&)>& f) {
    for (const auto& o : roots) {
        f(o);
        ForEachSpec(o.children, f);
    }
}

// Answers field readers from the parsed spec, before a live object exists. The check methods
// return the problem as text, or an empty string when there is none.
class CheckContext final : public LoadContext {
  public:
    CheckContext(const TypeRegistry& types, const AssetCatalogue* assets, std::string file,
                 std::shared_ptr<const SceneSpec> scene)
        : LoadContext(types, assets, std::move(file), false), scene_(std::move(scene)) {}

    /// How many times a reader asked for something of the scene (an object, a component, a
    /// template): a value read without asking reads the same when built.
    int Lookups() const { return lookups_; }

    std::string CheckObject(std::string_view objectPath,
                            const std::function<bool(const Component&)>* isA) const override {
        // Counted before the answer is known, so a failed question counts as well.
        ++lookups_;
        const ObjectSpec* target = FindSpec(scene_->objects, objectPath);
        if (target == nullptr) {
            return "no object " + Quoted(objectPath) + " in this scene";
        }
        // A null `isA` means the field takes an object of whatever kind.
        if (isA == nullptr) {
            return {};
        }
        for (const auto& c : target->components) {
            // No component of the scene exists yet, so the type's prototype is tested in place of
            // the one to be built.
            if ((*isA)(*c.type->prototype)) {
                return {};
            }
        }
        return "object " + Quoted(objectPath) + " has no component of the kind this field needs";
    }
    // Nothing is live yet. This call does not raise `lookups_`; a reader whose value depends on
    // the scene must also ask through one of the counted methods, or its value is kept from the
    // check instead of being read again when built.
    Object* FindObject(std::string_view) const override { return nullptr; }
    TemplateRef FindTemplate(std::string_view name) const override {
        ++lookups_;
        const auto it = scene_->templates.find(name);
        if (it == scene_->templates.end()) {
            return {};
        }
        // The reference shares ownership of the scene, which keeps the pointed-to template valid
        // for as long as the reference lives.
        return {std::string(name), scene_, &it->second};
    }
    // Looks through the scene's objects alone: a component that appears only in a template does
    // not count.
    std::string CheckComponentInScene(const ComponentType& type) const override {
        ++lookups_;
        bool found = false;
        ForEachSpec(scene_->objects, [&](const ObjectSpec& o) {
            for (const auto& c : o.components) {
                found = found || c.type == &type;
            }
        });
        return found ? std::string() : "no object of this scene has a " + type.name + " component";
    }
    Component* FirstComponentInScene(const ComponentType&) const override { return nullptr; }

  private:
    std::shared_ptr<const SceneSpec> scene_;
    // Mutable because the questions are const methods; the count changes none of their answers.
    mutable int lookups_ = 0;
};

/// How much of each scene total (objects, bodies, particles) the file holds so far.
using Totals = std::map<std::string, double, std::less<>>;

// Prints a limit as a whole number: `std::to_string` would show the double 500 as "500.000000".
std::string Count(double n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", n);
    return buf;
}

// Reads every field of `spec` into a probe of its type, failing at the first that does not
// fit, and keeps what building needs to set each one.
void CheckFields(ComponentSpec& spec, const CheckContext& ctx, Totals& totals) {
    // Made for this check and dropped at its end; it is not attached to an object.
    const auto probe = spec.type->create();
    FieldValues& values = *spec.fields;
    for (const auto& [key, value] : values.value.items()) {
        const FieldInfo* field = spec.type->FindField(key);
        if (field == nullptr) {
            std::vector<std::string> names;
            for (const auto& f : spec.type->fields) {
                names.push_back(f.name);
            }
            ctx.Fail(
                spec.path + "." + key,
                "unknown field of " + spec.type->name +
                    (names.empty() ? " (it has no fields)" : " (fields: " + NameList(names) + ")"));
        }
        // `&value` points into `values.value`, so that JSON must not change once the settings are
        // made.
        FieldSetting setting{field, &value, spec.path + "." + key, nullptr};
        // Taken before both `read` and `keep`, so a lookup in either one marks the value. A plain
        // number asks nothing and leaves the count as it was.
        const int lookups = ctx.Lookups();
        field->read(probe.get(), Wrap(value), ctx, setting.path, field->range);
        // Each read writes its own field alone, so the probe holds the field as a fresh owner
        // built in the same key order will.
        if (field->keep) {
            setting.set = field->keep(probe.get(), Wrap(value), ctx, setting.path, field->range);
        }
        // A value that names an object, a component or a template is read again when built:
        // only the objects built can give the first two, and a kept template would hold its
        // scene, and so these settings, alive for good.
        if (ctx.Lookups() != lookups) {
            setting.set = nullptr;
        }
        values.settings.push_back(std::move(setting));
    }
    // Needs a loop of its own: `fits` gets the probe after all given fields are in it, so it can
    // weigh one field against another whatever the key order. It is not asked about a field the
    // file leaves out.
    for (const auto& f : spec.type->fields) {
        if (f.required && !values.value.contains(f.name)) {
            ctx.Fail(spec.path + "." + f.name, "missing; " + spec.type->name + " needs this field");
        }
        if (f.fits && values.value.contains(f.name)) {
            if (const std::string why = f.fits(probe.get()); !why.empty()) {
                ctx.Fail(spec.path + "." + f.name, why);
            }
        }
    }
    for (const SceneTotal& t : spec.type->totals) {
        // A kind seen for the first time starts at 0. The amount comes from the probe, so the
        // fields must have been read by now; a total without `amount` adds 1 for each component.
        // Reaching the limit passes: with a limit of 100, 60 + 40 is accepted and 60 + 41 fails.
        double& sum = totals[t.kind];
        sum += t.amount ? t.amount(*probe) : 1.0;
        if (sum > t.limit) {
            ctx.Fail(spec.path, "with this " + spec.type->name + " the scene holds more than " +
                                    Count(t.limit) + " " + t.kind +
                                    ", the most a scene may hold (each frame's cost grows with "
                                    "them)");
        }
    }
}

void CheckObjectTree(ObjectSpec& o, const CheckContext& ctx, Totals& totals) {
    // Counts this object before comparing, so exactly `kMaxSceneObjects` pass.
    if (++totals["objects"] > kMaxSceneObjects) {
        ctx.Fail(o.path, "the scene holds more than " + std::to_string(kMaxSceneObjects) +
                             " objects, the most a scene may hold");
    }
    for (auto& c : o.components) {
        CheckFields(c, ctx, totals);
    }
    for (auto& child : o.children) {
        CheckObjectTree(child, ctx, totals);
    }
}

// --- building live objects --------------------------------------------------------------------

class BuildContext final : public LoadContext {
  public:
    // The base is initialised before the members, so `scene->file` is read while `scene` still
    // holds its pointer; the move into `scene_` comes after.
    BuildContext(Engine& engine, std::shared_ptr<const SceneSpec> scene)
        : LoadContext(engine.Types(), engine.Assets(), scene->file, true),
          engine_(engine),
          scene_(std::move(scene)) {}

    // Reports no problem, since parsing has put this question to the spec already.
    std::string CheckObject(std::string_view,
                            const std::function<bool(const Component&)>*) const override {
        return {};
    }
    Object* FindObject(std::string_view objectPath) const override {
        return engine_.Find(objectPath);
    }
    TemplateRef FindTemplate(std::string_view name) const override {
        const auto it = scene_->templates.find(name);
        if (it == scene_->templates.end()) {
            return {};
        }
        return {std::string(name), scene_, &it->second};
    }
    std::string CheckComponentInScene(const ComponentType&) const override { return {}; }
    // Looks only at what this context made, in creation order; for a template that is the
    // template's own components. The exact type must match, so a component of a derived class is
    // passed over. Locking the object comes first because `component` may dangle once the object
    // is gone.
    Component* FirstComponentInScene(const ComponentType& type) const override {
        for (const auto& made : created) {
            const auto object = made.object.lock();
            if (object && made.component != nullptr &&
                std::type_index(typeid(*made.component)) == type.type) {
                return made.component;
            }
        }
        return nullptr;
    }

    // The object owns the component, so the raw pointer may be used only while `object` has not
    // expired. `spec` points into the scene's tree, which `scene_` keeps alive.
    struct Made {
        std::weak_ptr<Object> object;
        Component* component = nullptr;
        const ComponentSpec* spec = nullptr;
    };
    std::vector<Made> created;

    Object& Create(const ObjectSpec& spec, Object* parent) {
        Object& o = engine_.CreateObject(spec.name, parent);
        o.tag = spec.tag;
        o.SetLocalPosition(spec.position);
        o.SetLocalScale(spec.scale);
        o.SetActive(spec.active);
        for (const auto& c : spec.components) {
            auto component = c.type->create();
            // Taken before the move below empties `component`.
            Component* raw = component.get();
            AttachComponent(o, std::move(component), false);
            created.push_back({o.weak_from_this(), raw, &c});
        }
        // Children come after the parent's components, so `created` lists a parent's components
        // ahead of its children's; fields are set and components woken in that order.
        for (const auto& child : spec.children) {
            Create(child, &o);
        }
        return o;
    }

    // Call once, after the last `Create`. Fields are set on all components before the first one
    // wakes, so an Awake can rely on the fields of the others, wherever they stand in the file.
    void ApplyFieldsAndAwake() {
        for (const auto& made : created) {
            if (made.object.expired()) {
                continue;
            }
            for (const FieldSetting& f : made.spec->fields->settings) {
                try {
                    // A value that asked nothing of the scene is copied from the check. The rest
                    // are read from the JSON again, this time with live objects behind
                    // `FindObject` and `FirstComponentInScene`.
                    if (f.set) {
                        f.set(made.component);
                    } else {
                        f.field->read(made.component, Wrap(*f.value), *this, f.path,
                                      f.field->range);
                    }
                } catch (const std::exception& e) {
                    // One failed setting does not stop the build: the loop goes on with the next,
                    // and the component is still woken.
                    engine_.ReportError("setting " + f.path, e);
                }
            }
        }
        for (const auto& made : created) {
            // Tested again because an earlier Awake may have destroyed the object.
            if (!made.object.expired()) {
                RunAwake(*made.component);
            }
        }
    }

  private:
    Engine& engine_;
    std::shared_ptr<const SceneSpec> scene_;
};

}  // namespace

// `file` only names the scene in messages and in the spec; nothing is read from disk here.
std::shared_ptr<const SceneSpec> ParseScene(const std::string& file, const std::string& text,
                                            const TypeRegistry& types,
                                            const AssetCatalogue* assets) {
    json doc;
    try {
        // Objects nested kMaxObjectDepth deep need about twice as many JSON levels.
        doc = ParseJson(text, file, kMaxJsonNesting);
    } catch (const JsonError& e) {
        // Callers then have one exception type to catch for bad JSON and bad scenes alike.
        throw SceneError(e.what());
    }
    StructureReader reader(types, file);
    if (!doc.is_object()) {
        reader.Fail("(top)", codec::Expected("an object {\"objects\": [...], \"templates\": {...}}",
                                             Wrap(doc)));
    }
    // Not const yet, because the check below still fills in each component's settings; callers get
    // it as const.
    auto scene = std::make_shared<SceneSpec>();
    scene->file = file;
    bool hasObjects = false;
    for (const auto& [key, value] : doc.items()) {
        if (key == "objects") {
            if (!value.is_array()) {
                reader.Fail("objects", codec::Expected("a list of objects", Wrap(value)));
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                scene->objects.push_back(
                    reader.ReadObject(value[i], "objects[" + std::to_string(i) + "]", 1));
            }
            hasObjects = true;
        } else if (key == "templates") {
            if (!value.is_object()) {
                reader.Fail("templates",
                            codec::Expected("an object of named templates", Wrap(value)));
            }
            for (const auto& [name, t] : value.items()) {
                // A template is found by its key here, not by the "name" that its object must
                // still have. It starts at depth 1 with no parent, under the same limits as a
                // root.
                scene->templates.emplace(name, reader.ReadObject(t, "templates." + name, 1));
            }
        } else if (key != "comment") {
            reader.Fail(key, "unknown key (a scene has objects, templates and comment)");
        }
    }
    if (!hasObjects) {
        reader.Fail("objects", "missing (a scene needs a list of objects, which may be empty)");
    }
    // Made only after the whole document is read, so a field may name an object or template that
    // appears later in the file.
    const CheckContext ctx(types, assets, file, scene);
    // Templates count once: how many copies play at a time is the game's rules' to bound.
    Totals totals;
    for (auto& o : scene->objects) {
        CheckObjectTree(o, ctx, totals);
    }
    // Adds to the same `totals` as the objects: 10 objects and a template of 3 count as 13.
    for (auto& [name, t] : scene->templates) {
        CheckObjectTree(t, ctx, totals);
    }
    return scene;
}

std::shared_ptr<const SceneSpec> ParseSceneFile(const std::string& path, const TypeRegistry& types,
                                                const AssetCatalogue* assets) {
    std::string text;
    // The reader returns the reason it failed, or an empty string once `text` is filled.
    if (const std::string why = ReadTextFile(path, text); !why.empty()) {
        throw SceneError(FileName(path) + ": " + why);
    }
    return ParseScene(FileName(path), text, types, assets);
}

// The scene should come from `ParseScene`: fields are set from the settings its check stored, and
// a spec without them would build components with no field applied. All roots are created before
// the fields are set, so the first object may name the last.
void BuildSceneObjects(Engine& engine, const std::shared_ptr<const SceneSpec>& scene) {
    BuildContext ctx(engine, scene);
    for (const auto& o : scene->objects) {
        ctx.Create(o, nullptr);
    }
    ctx.ApplyFieldsAndAwake();
}

// `templ` must belong to `scene`: the context keeps the scene alive, not `templ` itself, and holds
// pointers into it during the build.
Object& BuildTemplate(Engine& engine, const std::shared_ptr<const SceneSpec>& scene,
                      const ObjectSpec& templ, Vec3 position) {
    BuildContext ctx(engine, scene);
    Object& root = ctx.Create(templ, nullptr);
    // Replaces the position from the template's own spec, and does so before the components wake,
    // so they find the object at its final place.
    root.SetPosition(position);
    ctx.ApplyFieldsAndAwake();
    return root;
}

// Same form as the structure reader's messages, so both passes report alike: file, path of the
// value, problem.
void LoadContext::Fail(const std::string& path, const std::string& what) const {
    throw SceneError(file_ + ": " + Shortened(path) + ": " + what);
}

}  // namespace host
