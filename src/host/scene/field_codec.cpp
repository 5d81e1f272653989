#include "host/scene/field_codec.hpp"

#include "host/scene/scene_spec.hpp"
#include "host/scene/type_registry.hpp"

namespace host::codec {

using nlohmann::json;

std::string WantedComponent(const std::type_info& type, const LoadContext& ctx) {
    const ComponentType* registered = ctx.Types().FindComponent(type);
    return "an object with a " +
           (registered != nullptr ? registered->name : std::string("matching")) + " component";
}

std::string Expected(const std::string& what, const json& got) {
    std::string text = got.dump();
    if (text.size() > 60) {
        text = text.substr(0, 57) + "...";
    }
    return "expected " + what + ", got " + text;
}

float ReadFloat(const json& j, const LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) {
        ctx.Fail(path, Expected("a number", j));
    }
    return j.get<float>();
}

int ReadInt(const json& j, const LoadContext& ctx, const std::string& path) {
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            return static_cast<int>(v);
        }
    } else if (j.is_number_float()) {
        const double v = j.get<double>();
        if (std::floor(v) == v && std::fabs(v) < 2147483647.0) {
            return static_cast<int>(v);
        }
    }
    ctx.Fail(path, Expected("a whole number", j));
}

Vec2 ReadVec2(const json& j, const LoadContext& ctx, const std::string& path) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        ctx.Fail(path, Expected("[x, y]", j));
    }
    return {j[0].get<float>(), j[1].get<float>()};
}

Vec3 ReadVec3(const json& j, const LoadContext& ctx, const std::string& path) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) {
        ctx.Fail(path, Expected("[x, y] or [x, y, z]", j));
    }
    float v[3] = {0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Fail(path, Expected("[x, y] or [x, y, z]", j));
        }
        v[i] = j[i].get<float>();
    }
    return {v[0], v[1], v[2]};
}

Color ReadColor(const json& j, const LoadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const bool shape = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                           s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shape) {
            ctx.Fail(path, Expected("a colour \"#rrggbb\" or \"#rrggbbaa\"", j));
        }
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) {
        ctx.Fail(path, Expected("a colour [r, g, b] or [r, g, b, a] with channels 0 to 1", j));
    }
    float v[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Fail(path, Expected("a colour [r, g, b] or [r, g, b, a] with channels 0 to 1", j));
        }
        v[i] = j[i].get<float>();
    }
    return {v[0], v[1], v[2], v[3]};
}

int ReadEnum(const std::type_info& type, const json& j, const LoadContext& ctx,
             const std::string& path) {
    const EnumType* e = ctx.Types().FindEnum(std::type_index(type));
    if (e == nullptr) {
        ctx.Fail(path, "this field's kind is not registered for scene files (a programming error)");
    }
    std::string names;
    for (const auto& [n, v] : e->values) {
        if ((j.is_string() && j.get<std::string>() == n) ||
            (j.is_number_integer() && j.get<std::int64_t>() == v)) {
            return v;
        }
        names += (names.empty() ? "" : ", ") + n;
    }
    ctx.Fail(path, Expected("one of " + names, j));
}

void ReadRecord(const std::type_info& type, void* owner, const json& j, const LoadContext& ctx,
                const std::string& path) {
    const RecordType* r = ctx.Types().FindRecord(std::type_index(type));
    if (r == nullptr) {
        ctx.Fail(path, "this field's kind is not registered for scene files (a programming error)");
    }
    if (!j.is_object()) {
        ctx.Fail(path, Expected("a " + r->name + " {...}", j));
    }
    for (const auto& [key, value] : j.items()) {
        const FieldInfo* field = nullptr;
        for (const auto& f : r->fields) {
            if (f.name == key) {
                field = &f;
            }
        }
        if (field == nullptr) {
            std::string names;
            for (const auto& f : r->fields) {
                names += (names.empty() ? "" : ", ") + f.name;
            }
            ctx.Fail(path + "." + key, "unknown field of " + r->name + " (fields: " + names + ")");
        }
        field->read(owner, value, ctx, path + "." + key);
    }
    for (const auto& f : r->fields) {
        if (f.required && !j.contains(f.name)) {
            ctx.Fail(path + "." + f.name, "missing; " + r->name + " needs this field");
        }
    }
}

Object* ReadObjectPath(const json& j, const LoadContext& ctx, const std::string& path,
                       const std::function<bool(const Component&)>* isA,
                       const std::string& wanted) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        return nullptr;
    }
    if (!j.is_string()) {
        ctx.Fail(path, Expected("the path of " + wanted + " (\"Parent/Child\" or a name)", j));
    }
    const std::string target = j.get<std::string>();
    if (!ctx.Building()) {
        const std::string why = ctx.CheckObject(target, isA);
        if (!why.empty()) {
            ctx.Fail(path, why);
        }
        return nullptr;
    }
    return ctx.FindObject(target);
}

TemplateRef ReadTemplate(const json& j, const LoadContext& ctx, const std::string& path) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        return {};
    }
    if (!j.is_string()) {
        ctx.Fail(path, Expected("the name of a template of this file", j));
    }
    TemplateRef t = ctx.FindTemplate(j.get<std::string>());
    if (!t) {
        ctx.Fail(path, "no template \"" + j.get<std::string>() + "\" in this file's \"templates\"");
    }
    return t;
}

std::string ReadAssetName(AssetKind kind, const json& j, const LoadContext& ctx,
                          const std::string& path) {
    const char* what = kind == AssetKind::Sprite
                           ? "sprite"
                           : (kind == AssetKind::Sound ? "sound clip" : "video clip");
    if (j.is_null()) {
        return {};
    }
    if (!j.is_string()) {
        ctx.Fail(path, Expected(std::string("the name of a ") + what, j));
    }
    const std::string name = j.get<std::string>();
    const AssetCatalogue* assets = ctx.Assets();
    if (name.empty() || assets == nullptr) {
        return name;
    }
    const bool exists = kind == AssetKind::Sprite  ? assets->HasSprite(name)
                        : kind == AssetKind::Sound ? assets->HasSound(name)
                                                   : assets->VideoLength(name).has_value();
    if (!exists) {
        const auto names = kind == AssetKind::Sprite  ? assets->SpriteNames()
                           : kind == AssetKind::Sound ? assets->SoundNames()
                                                      : assets->VideoNames();
        std::string list;
        for (const auto& n : names) {
            list += (list.empty() ? "" : ", ") + n;
        }
        ctx.Fail(path,
                 std::string("no ") + what + " named \"" + name + "\" (there are: " + list + ")");
    }
    return name;
}

Binding ReadBinding(const json& j, const LoadContext& ctx, const std::string& path,
                    MethodInfo::Arg arg) {
    if (!j.is_string()) {
        ctx.Fail(path, Expected("\"Type.Method\" or \"Object/Path:Type.Method\"", j));
    }
    const std::string text = j.get<std::string>();
    const auto colon = text.rfind(':');
    const std::string objectPath =
        colon == std::string::npos ? std::string() : text.substr(0, colon);
    const std::string call = colon == std::string::npos ? text : text.substr(colon + 1);
    const auto dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        ctx.Fail(path, Expected("\"Type.Method\" or \"Object/Path:Type.Method\"", j));
    }
    const std::string typeName = call.substr(0, dot);
    const std::string methodName = call.substr(dot + 1);
    const ComponentType* type = ctx.Types().FindComponent(typeName);
    if (type == nullptr) {
        ctx.Fail(path, "unknown component type \"" + typeName + "\"");
    }
    const auto m = type->methods.find(methodName);
    if (m == type->methods.end()) {
        std::string names;
        for (const auto& [n, info] : type->methods) {
            names += (names.empty() ? "" : ", ") + n;
        }
        ctx.Fail(path, typeName + " has no bindable method \"" + methodName + "\"" +
                           (names.empty() ? std::string() : " (it has: " + names + ")"));
    }
    if (m->second.arg != MethodInfo::Arg::None && m->second.arg != arg) {
        ctx.Fail(path, typeName + "." + methodName + " takes an argument this event does not give");
    }
    Binding b;
    b.method = &m->second;
    const std::function<bool(const Component&)> isA = [type](const Component& c) {
        return std::type_index(typeid(c)) == type->type;
    };
    if (!ctx.Building()) {
        const std::string why = objectPath.empty() ? ctx.CheckComponentInScene(*type)
                                                   : ctx.CheckObject(objectPath, &isA);
        if (!why.empty()) {
            ctx.Fail(path, why);
        }
        return b;
    }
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

}  // namespace host::codec
