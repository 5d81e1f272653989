/*
 * Turns the JSON values of a scene file into typed C++ values, from numbers and colours to
 * records, object references and event bindings. Each reader first tests the JSON kind, then the
 * range or the name, and reports a problem through ctx.Fail with the path of the value and what
 * was expected. Code after a Fail relies on it not returning: ReadEnum, for one, uses its pointer
 * right after the null test. References to objects work in two passes, told apart by
 * ctx.Building(): the first checks that the target fits, the second looks up the real object.
 */
#include "host/scene/field_codec.hpp"

#include <cmath>
#include <cstdio>

#include "host/scene/json_text.hpp"
#include "host/scene/json_value.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/scene_spec.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

// A range that was not stated gives just the kind of number. Limits 0 and 60 read "a number from 0
// to 60", or "a number above 0 up to 60" when the minimum itself is excluded, with the reason in
// brackets if there is one.
std::string NumberRange::Text(bool whole) const {
    const char* kind = whole ? "a whole number" : "a number";
    if (!stated) {
        return kind;
    }
    char buf[96];
    // Whole numbers in full: "2147483647", not "2.14748e+09".
    const char* form = whole ? (aboveMin ? "%s above %.0f up to %.0f" : "%s from %.0f to %.0f")
                             : (aboveMin ? "%s above %g up to %g" : "%s from %g to %g");
    // The buffer size bounds the write, so very long limits are cut off and cannot overrun it.
    std::snprintf(buf, sizeof buf, form, kind, min, max);
    std::string text = buf;
    if (why != nullptr) {
        text += std::string(" (") + why + ")";
    }
    return text;
}

namespace codec {

using scene_json::json;
using scene_json::Open;
using scene_json::Wrap;

// A type that was never registered has no name to show, so the text falls back to "an object with
// a matching component".
std::string WantedComponent(const std::type_info& type, const LoadContext& ctx) {
    const ComponentType* registered = ctx.Types().FindComponent(type);
    return "an object with a " +
           (registered != nullptr ? registered->name : std::string("matching")) + " component";
}

std::string Expected(const std::string& what, SceneValue got) {
    return "expected " + what + ", got " + ShortJson(Open(got));
}

bool ReadBool(SceneValue v, const LoadContext& ctx, const std::string& path) {
    const json& j = Open(v);
    if (!j.is_boolean()) {
        ctx.Fail(path, Expected("true or false", v));
    }
    return j.get<bool>();
}

std::string ReadString(SceneValue v, const LoadContext& ctx, const std::string& path) {
    const json& j = Open(v);
    if (!j.is_string()) {
        ctx.Fail(path, Expected("a text in quotes", v));
    }
    return j.get<std::string>();
}

float ReadFloat(SceneValue v, const LoadContext& ctx, const std::string& path,
                const NumberRange& range) {
    const json& j = Open(v);
    // The kind is tested before get, which throws its own error without the field's path when the
    // kind is wrong. Whole numbers are accepted here too.
    if (!j.is_number()) {
        ctx.Fail(path, Expected("a number", v));
    }
    const double d = j.get<double>();
    // The range is tested on the double, before the cast to float can round it.
    if (!range.ContainsAsFloat(d)) {
        ctx.Fail(path, Expected(range.Text(false), v));
    }
    return static_cast<float>(d);
}

int ReadInt(SceneValue v, const LoadContext& ctx, const std::string& path,
            const NumberRange& range) {
    const json& j = Open(v);
    double d = 0.5;  // not whole: refused below
    // Unsigned values are read as unsigned because one above the signed 64-bit limit would
    // otherwise turn negative.
    if (j.is_number_integer()) {
        // Beyond 2^53 a double loses whole numbers, but those are far outside any range.
        d = j.is_number_unsigned() ? static_cast<double>(j.get<std::uint64_t>())
                                   : static_cast<double>(j.get<std::int64_t>());
    } else if (j.is_number_float()) {
        d = j.get<double>();
    }
    // One test refuses both 2.5 and values that are not numbers, which still hold the 0.5 from
    // above. A value written as 3.0 passes and becomes 3.
    if (std::floor(d) != d) {
        ctx.Fail(path, Expected("a whole number", v));
    }
    // The int limits apply even when the field states no range, because casting a double outside
    // them to int is undefined.
    if (!range.Contains(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        ctx.Fail(path, Expected(range.Text(true), v));
    }
    return static_cast<int>(d);
}

std::size_t ListSize(SceneValue v, const LoadContext& ctx, const std::string& path,
                     const char* what) {
    const json& j = Open(v);
    if (!j.is_array()) {
        ctx.Fail(path, Expected(what, v));
    }
    return j.size();
}

// Does no checks of its own: v must be an array and i below the count from ListSize.
SceneValue ListItem(SceneValue v, std::size_t i) {
    return Wrap(Open(v)[i]);
}

Vec2 ReadVec2(SceneValue v, const LoadContext& ctx, const std::string& path,
              const NumberRange& range) {
    const json& j = Open(v);
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        ctx.Fail(path, Expected("[x, y]", v));
    }
    // Each number gets its own path, so a y out of range in "size" is reported at "size[1]".
    return {ReadFloat(Wrap(j[0]), ctx, path + "[0]", range),
            ReadFloat(Wrap(j[1]), ctx, path + "[1]", range)};
}

Vec3 ReadVec3(SceneValue v, const LoadContext& ctx, const std::string& path,
              const NumberRange& range) {
    const json& j = Open(v);
    if (!j.is_array() || j.size() < 2 || j.size() > 3) {
        ctx.Fail(path, Expected("[x, y] or [x, y, z]", v));
    }
    // A missing z stays 0, so [1, 2] reads as (1, 2, 0).
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Fail(path, Expected("[x, y] or [x, y, z]", v));
        }
        xyz[i] = ReadFloat(Wrap(j[i]), ctx, path + "[" + std::to_string(i) + "]", range);
    }
    return {xyz[0], xyz[1], xyz[2]};
}

Color ReadColor(SceneValue v, const LoadContext& ctx, const std::string& path) {
    const json& j = Open(v);
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The search starts at 1 to skip the "#". Passing this test means that each pair holds two
        // hex digits, so stoi below cannot throw.
        const bool shape = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                           s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shape) {
            ctx.Fail(path, Expected("a colour \"#rrggbb\" or \"#rrggbbaa\"", v));
        }
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, with alpha 1 because the text
        // has no fourth pair.
        return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) {
        ctx.Fail(path, Expected("a colour [r, g, b] or [r, g, b, a] with channels 0 to 1", v));
    }
    // Alpha starts at 1, so a list of three channels gives an opaque colour.
    float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const NumberRange channel{0.0, 1.0, false, true};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Fail(path, Expected("a colour [r, g, b] or [r, g, b, a] with channels 0 to 1", v));
        }
        rgba[i] = ReadFloat(Wrap(j[i]), ctx, path + "[" + std::to_string(i) + "]", channel);
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

int ReadEnum(const std::type_info& type, SceneValue v, const LoadContext& ctx,
             const std::string& path) {
    const json& j = Open(v);
    const EnumType* e = ctx.Types().FindEnum(std::type_index(type));
    if (e == nullptr) {
        ctx.Fail(path, "this field's kind is not registered for scene files (a programming error)");
    }
    std::string names;
    // Inside the loop v is the number of the enum value and hides the JSON parameter, which is
    // visible again in the Fail below. A scene may give either the name or that whole number. The
    // names are collected along the way for the error text.
    for (const auto& [n, v] : e->values) {
        if ((j.is_string() && j.get<std::string>() == n) ||
            (j.is_number_integer() && j.get<std::int64_t>() == v)) {
            return v;
        }
        names += (names.empty() ? "" : ", ") + n;
    }
    ctx.Fail(path, Expected("one of " + names, v));
}

// The owner must point to an object of the given type, as the field readers write into it untyped.
// Fields absent from the JSON are not touched and keep the value the owner already had.
void ReadRecord(const std::type_info& type, void* owner, SceneValue v, const LoadContext& ctx,
                const std::string& path) {
    const json& j = Open(v);
    const RecordType* r = ctx.Types().FindRecord(std::type_index(type));
    if (r == nullptr) {
        ctx.Fail(path, "this field's kind is not registered for scene files (a programming error)");
    }
    if (!j.is_object()) {
        ctx.Fail(path, Expected("a " + r->name + " {...}", v));
    }
    // Going through the keys of the JSON, and not the known fields, is what catches a misspelt
    // name.
    for (const auto& [key, value] : j.items()) {
        const FieldInfo* field = nullptr;
        for (const auto& f : r->fields) {
            if (f.name == key) {
                field = &f;
            }
        }
        if (field == nullptr) {
            std::vector<std::string> fieldNames;
            for (const auto& f : r->fields) {
                fieldNames.push_back(f.name);
            }
            const std::string names = NameList(fieldNames);
            ctx.Fail(path + "." + key, "unknown field of " + r->name + " (fields: " + names + ")");
        }
        field->read(owner, Wrap(value), ctx, path + "." + key, field->range);
    }
    // Absent fields never show up in the loop above, so required ones need this second pass. The
    // path reported is that of the missing field.
    for (const auto& f : r->fields) {
        if (f.required && !j.contains(f.name)) {
            ctx.Fail(path + "." + f.name, "missing; " + r->name + " needs this field");
        }
    }
}

// Null and empty text both mean no reference.
Object* ReadObjectPath(SceneValue v, const LoadContext& ctx, const std::string& path,
                       const std::function<bool(const Component&)>* isA,
                       const std::string& wanted) {
    const json& j = Open(v);
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        return nullptr;
    }
    if (!j.is_string()) {
        ctx.Fail(path, Expected("the path of " + wanted + " (\"Parent/Child\" or a name)", v));
    }
    const std::string target = j.get<std::string>();
    if (const std::string bad = ObjectPathProblem(target); !bad.empty()) {
        ctx.Fail(path, bad + ", got " + Quoted(target));
    }
    // In the checking pass null is returned even for a good path, so callers must not read it as
    // "not found". The component test isA is used in this pass alone.
    if (!ctx.Building()) {
        const std::string why = ctx.CheckObject(target, isA);
        if (!why.empty()) {
            ctx.Fail(path, why);
        }
        return nullptr;
    }
    return ctx.FindObject(target);
}

TemplateRef ReadTemplate(SceneValue v, const LoadContext& ctx, const std::string& path) {
    const json& j = Open(v);
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        return {};
    }
    if (!j.is_string()) {
        ctx.Fail(path, Expected("the name of a template of this file", v));
    }
    // Unlike object paths, template names are looked up in both passes.
    TemplateRef t = ctx.FindTemplate(j.get<std::string>());
    if (!t) {
        ctx.Fail(path,
                 "no template " + Quoted(j.get<std::string>()) + " in this file's \"templates\"");
    }
    return t;
}

std::string ReadAssetName(AssetKind kind, SceneValue v, const LoadContext& ctx,
                          const std::string& path) {
    const json& j = Open(v);
    const char* what = kind == AssetKind::Sprite
                           ? "sprite"
                           : (kind == AssetKind::Sound ? "sound clip" : "video clip");
    if (j.is_null()) {
        return {};
    }
    if (!j.is_string()) {
        ctx.Fail(path, Expected(std::string("the name of a ") + what, v));
    }
    const std::string name = j.get<std::string>();
    const AssetCatalogue* assets = ctx.Assets();
    // Without a catalogue there is nothing to compare with, so the name is passed on unchecked.
    if (name.empty() || assets == nullptr) {
        return name;
    }
    // Videos have no yes-or-no query here; a clip exists when its length is known.
    const bool exists = kind == AssetKind::Sprite  ? assets->HasSprite(name)
                        : kind == AssetKind::Sound ? assets->HasSound(name)
                                                   : assets->VideoLength(name).has_value();
    if (!exists) {
        const auto names = kind == AssetKind::Sprite  ? assets->SpriteNames()
                           : kind == AssetKind::Sound ? assets->SoundNames()
                                                      : assets->VideoNames();
        const std::string list = NameList(names);
        ctx.Fail(path, std::string("no ") + what + " named " + Quoted(name) +
                           " (there are: " + list + ")");
    }
    return name;
}

// Splits the text, finds the method in the type registry, then finds the component to call it on.
// "HUD/Button:Menu.Open" gives the path "HUD/Button", the type "Menu" and the method "Open";
// without a colon the whole text is the call.
Binding ReadBinding(SceneValue v, const LoadContext& ctx, const std::string& path,
                    MethodInfo::Arg arg) {
    const json& j = Open(v);
    if (!j.is_string()) {
        ctx.Fail(path, Expected("\"Type.Method\" or \"Object/Path:Type.Method\"", v));
    }
    const std::string text = j.get<std::string>();
    const auto colon = text.rfind(':');
    const std::string objectPath =
        colon == std::string::npos ? std::string() : text.substr(0, colon);
    const std::string call = colon == std::string::npos ? text : text.substr(colon + 1);
    const auto dot = call.find('.');
    // Refuses "Menu", ".Open" and "Menu.", so both names hold at least one character.
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        ctx.Fail(path, Expected("\"Type.Method\" or \"Object/Path:Type.Method\"", v));
    }
    // The test is on the colon and not on the path, so that ":Menu.Open", with its empty path, is
    // checked as well.
    if (colon != std::string::npos) {
        if (const std::string bad = ObjectPathProblem(objectPath); !bad.empty()) {
            ctx.Fail(path, bad + ", got " + Quoted(objectPath));
        }
    }
    const std::string typeName = call.substr(0, dot);
    const std::string methodName = call.substr(dot + 1);
    const ComponentType* type = ctx.Types().FindComponent(typeName);
    if (type == nullptr) {
        ctx.Fail(path, "unknown component type " + Quoted(typeName));
    }
    const auto m = type->methods.find(methodName);
    if (m == type->methods.end()) {
        std::vector<std::string> methodNames;
        for (const auto& [n, info] : type->methods) {
            methodNames.push_back(n);
        }
        const std::string names = NameList(methodNames);
        ctx.Fail(path, typeName + " has no bindable method " + Quoted(methodName) +
                           (names.empty() ? std::string() : " (it has: " + names + ")"));
    }
    // A method without an argument can be bound to any event; one that takes an argument needs an
    // event that gives exactly that kind.
    if (m->second.arg != MethodInfo::Arg::None && m->second.arg != arg) {
        ctx.Fail(path, typeName + "." + methodName + " takes an argument this event does not give");
    }
    Binding b;
    // Points into the registered type's method table, which must therefore outlive the binding.
    b.method = &m->second;
    // Compares the exact type, so a component of a derived class does not match.
    const std::function<bool(const Component&)> isA = [type](const Component& c) {
        return std::type_index(typeid(c)) == type->type;
    };
    if (!ctx.Building()) {
        const std::string why = objectPath.empty() ? ctx.CheckComponentInScene(*type)
                                                   : ctx.CheckObject(objectPath, &isA);
        if (!why.empty()) {
            ctx.Fail(path, why);
        }
        // The checking pass returns the method without a target.
        return b;
    }
    // Without a path the first such component in the scene is the target. With one, it is the
    // first match on that object, and the target is left unset if the object or the component is
    // not found.
    if (objectPath.empty()) {
        b.target = ctx.FirstComponentInScene(*type);
    } else if (Object* o = ctx.FindObject(objectPath)) {
        for (const auto& c : o->Components()) {
            if (isA(*c)) {
                b.target = c.get();
                break;
            }
        }
    }
    return b;
}

}  // namespace codec

}  // namespace host
