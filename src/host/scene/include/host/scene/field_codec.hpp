#pragma once
// Reading one scene-file value into a C++ field: numbers, flags, text, vectors, colours, enums,
// lists, records, references to objects, components and templates, asset names and event
// bindings. Every reader checks the value's form and range and reports where and what was
// expected. The readers that look inside a value live in field_codec.cpp, the only place that
// knows the values are JSON.

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "host/core/event.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_catalogue.hpp"
#include "host/scene/asset_refs.hpp"
#include "host/scene/field_traits.hpp"
#include "host/scene/load_context.hpp"
#include "host/scene/method_info.hpp"
#include "host/scene/number_range.hpp"
#include "host/scene/scene_value.hpp"

namespace host {

struct ObjectSpec;

namespace codec {

/// `expected X, got <value>` with the value shortened to a readable length.
std::string Expected(const std::string& what, SceneValue got);
/// "an object with a <Type> component", naming the registered type when there is one.
std::string WantedComponent(const std::type_info& type, const LoadContext& ctx);
/// Reads true or false or fails.
bool ReadBool(SceneValue v, const LoadContext& ctx, const std::string& path);
/// Reads a number within `range` or fails.
float ReadFloat(SceneValue v, const LoadContext& ctx, const std::string& path,
                const NumberRange& range);
/// Reads a whole number within `range` (and 32-bit range) or fails.
int ReadInt(SceneValue v, const LoadContext& ctx, const std::string& path,
            const NumberRange& range);
/// Reads a text in quotes or fails.
std::string ReadString(SceneValue v, const LoadContext& ctx, const std::string& path);
/// Reads [x, y], each within `range`, or fails.
Vec2 ReadVec2(SceneValue v, const LoadContext& ctx, const std::string& path,
              const NumberRange& range);
/// Reads [x, y] or [x, y, z], each within `range`, or fails.
Vec3 ReadVec3(SceneValue v, const LoadContext& ctx, const std::string& path,
              const NumberRange& range);
/// Reads [r, g, b], [r, g, b, a] (0–1) or "#rrggbb" / "#rrggbbaa" or fails.
Color ReadColor(SceneValue v, const LoadContext& ctx, const std::string& path);
/// Reads an enumerator name (or its integer value) of `typeName` or fails.
int ReadEnum(const std::type_info& type, SceneValue v, const LoadContext& ctx,
             const std::string& path);
/// Reads a record's object field by field into `owner` or fails.
void ReadRecord(const std::type_info& type, void* owner, SceneValue v, const LoadContext& ctx,
                const std::string& path);
/// The number of items of a list, failing with "expected `what`" when `v` is no list.
std::size_t ListSize(SceneValue v, const LoadContext& ctx, const std::string& path,
                     const char* what);
/// Item `i` of a list whose size `ListSize` gave.
SceneValue ListItem(SceneValue v, std::size_t i);
/// Reads an object path; when building returns the live object (null for an empty path).
Object* ReadObjectPath(SceneValue v, const LoadContext& ctx, const std::string& path,
                       const std::function<bool(const Component&)>* isA, const std::string& wanted);
/// Reads a template name (empty allowed) or fails.
TemplateRef ReadTemplate(SceneValue v, const LoadContext& ctx, const std::string& path);
/// Kinds of named assets.
enum class AssetKind { Sprite, Sound, Video };
/// Reads an asset name that must exist in the catalogue (empty allowed).
std::string ReadAssetName(AssetKind kind, SceneValue v, const LoadContext& ctx,
                          const std::string& path);
/// One event binding "Type.Method" or "Object/Path:Type.Method" after checking.
struct Binding {
    Component* target = nullptr;  ///< set when building
    const MethodInfo* method = nullptr;
};
/// Reads one binding for an event whose argument kind is `arg` or fails.
Binding ReadBinding(SceneValue v, const LoadContext& ctx, const std::string& path,
                    MethodInfo::Arg arg);

template <class... A>
struct EventArg {
    static constexpr MethodInfo::Arg kind = MethodInfo::Arg::None;
};
template <class A>
struct EventArg<A> {
    using V = std::decay_t<A>;
    static_assert(std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, bool> ||
                      std::is_same_v<V, std::string>,
                  "scene events carry float, int, bool or string");
    static constexpr MethodInfo::Arg kind = std::is_same_v<V, float>  ? MethodInfo::Arg::Float
                                            : std::is_same_v<V, int>  ? MethodInfo::Arg::Int
                                            : std::is_same_v<V, bool> ? MethodInfo::Arg::Bool
                                                                      : MethodInfo::Arg::String;
};

template <class... A>
void ReadEvent(Event<A...>& out, SceneValue v, const LoadContext& ctx, const std::string& path) {
    const std::size_t n =
        ListSize(v, ctx, path, "a list of method names such as [\"Type.Method\"]");
    for (std::size_t i = 0; i < n; ++i) {
        const Binding b = ReadBinding(ListItem(v, i), ctx, path + "[" + std::to_string(i) + "]",
                                      EventArg<A...>::kind);
        if (b.target == nullptr) {
            continue;
        }
        Ref<Component> target(*b.target);
        const MethodInfo* method = b.method;
        out.AddListener(b.target->GetObject(), [target, method](A... args) {
            if constexpr (sizeof...(A) == 0) {
                method->call(*target, MethodArg{});
            } else {
                if (method->arg == MethodInfo::Arg::None) {
                    method->call(*target, MethodArg{});
                } else {
                    method->call(*target, MethodArg{args...});
                }
            }
        });
    }
}

}  // namespace codec

/// Reads `v` into `out`, failing with the path `path` when the value does not fit; numbers
/// must lie within `range`.
template <class T>
void ReadValue(T& out, SceneValue v, const LoadContext& ctx, const std::string& path,
               const NumberRange& range) {
    using codec::Expected;
    if constexpr (std::is_same_v<T, bool>) {
        out = codec::ReadBool(v, ctx, path);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(codec::ReadEnum(typeid(T), v, ctx, path));
    } else if constexpr (std::is_integral_v<T>) {
        // The field's own type bounds the range too, so that the cast below cannot wrap.
        NumberRange r = range;
        r.min = std::max(r.min, static_cast<double>(std::numeric_limits<T>::lowest()));
        r.max = std::min(r.max, static_cast<double>(std::numeric_limits<T>::max()));
        out = static_cast<T>(codec::ReadInt(v, ctx, path, r));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(codec::ReadFloat(v, ctx, path, range));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = codec::ReadString(v, ctx, path);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        out = codec::ReadVec2(v, ctx, path, range);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        out = codec::ReadVec3(v, ctx, path, range);
    } else if constexpr (std::is_same_v<T, Color>) {
        out = codec::ReadColor(v, ctx, path);
    } else if constexpr (std::is_same_v<T, SpriteRef>) {
        out.name = codec::ReadAssetName(codec::AssetKind::Sprite, v, ctx, path);
    } else if constexpr (std::is_same_v<T, AudioClipRef>) {
        out.name = codec::ReadAssetName(codec::AssetKind::Sound, v, ctx, path);
    } else if constexpr (std::is_same_v<T, VideoClipRef>) {
        out.name = codec::ReadAssetName(codec::AssetKind::Video, v, ctx, path);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        out = codec::ReadTemplate(v, ctx, path);
    } else if constexpr (codec::IsRef<T>::value) {
        using Target = typename codec::IsRef<T>::Target;
        if constexpr (std::is_same_v<Target, Object>) {
            Object* o = codec::ReadObjectPath(v, ctx, path, nullptr, "an object");
            out = o != nullptr ? Ref<Object>(*o) : Ref<Object>();
        } else {
            static_assert(std::is_base_of_v<Component, Target>,
                          "Ref fields name objects or components");
            const std::function<bool(const Component&)> isA = [](const Component& c) {
                return dynamic_cast<const Target*>(&c) != nullptr;
            };
            const std::string wanted = codec::WantedComponent(typeid(Target), ctx);
            Object* o = codec::ReadObjectPath(v, ctx, path, &isA, wanted);
            Target* t = o != nullptr ? o->GetComponent<Target>() : nullptr;
            out = t != nullptr ? Ref<Target>(*t) : Ref<Target>();
        }
    } else if constexpr (codec::IsEvent<T>::value) {
        codec::ReadEvent(out, v, ctx, path);
    } else if constexpr (codec::IsVector<T>::value) {
        const std::size_t n = codec::ListSize(v, ctx, path, "a list [ ... ]");
        T list;
        list.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            ReadValue(list[i], codec::ListItem(v, i), ctx, path + "[" + std::to_string(i) + "]",
                      range);
        }
        out = std::move(list);
    } else {
        static_assert(std::is_class_v<T>, "no reader for this field type");
        codec::ReadRecord(typeid(T), &out, v, ctx, path);
    }
}

}  // namespace host
