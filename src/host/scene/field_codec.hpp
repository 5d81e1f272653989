#pragma once
// Reading one JSON value into a C++ field: numbers, flags, text, vectors, colours, enums,
// lists, records, references to objects, components and templates, asset names and event
// bindings. Every reader checks the value's form and reports where and what was expected.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/event.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_catalogue.hpp"
#include "host/scene/asset_refs.hpp"
#include "host/scene/load_context.hpp"
#include "host/scene/method_info.hpp"

namespace host {

struct ObjectSpec;

namespace codec {

/// `expected X, got <value>` with the value shortened to a readable length.
std::string Expected(const std::string& what, const nlohmann::json& got);
/// "an object with a <Type> component", naming the registered type when there is one.
std::string WantedComponent(const std::type_info& type, const LoadContext& ctx);
/// Reads a number (any JSON number) or fails.
float ReadFloat(const nlohmann::json& j, const LoadContext& ctx, const std::string& path);
/// Reads a whole number within 32-bit range or fails.
int ReadInt(const nlohmann::json& j, const LoadContext& ctx, const std::string& path);
/// Reads [x, y] or fails.
Vec2 ReadVec2(const nlohmann::json& j, const LoadContext& ctx, const std::string& path);
/// Reads [x, y] or [x, y, z] or fails.
Vec3 ReadVec3(const nlohmann::json& j, const LoadContext& ctx, const std::string& path);
/// Reads [r, g, b], [r, g, b, a] (0–1) or "#rrggbb" / "#rrggbbaa" or fails.
Color ReadColor(const nlohmann::json& j, const LoadContext& ctx, const std::string& path);
/// Reads an enumerator name (or its integer value) of `typeName` or fails.
int ReadEnum(const std::type_info& type, const nlohmann::json& j, const LoadContext& ctx,
             const std::string& path);
/// Reads a record's JSON object field by field into `owner` or fails.
void ReadRecord(const std::type_info& type, void* owner, const nlohmann::json& j,
                const LoadContext& ctx, const std::string& path);
/// Reads an object path; when building returns the live object (null for an empty path).
Object* ReadObjectPath(const nlohmann::json& j, const LoadContext& ctx, const std::string& path,
                       const std::function<bool(const Component&)>* isA, const std::string& wanted);
/// Reads a template name (empty allowed) or fails.
TemplateRef ReadTemplate(const nlohmann::json& j, const LoadContext& ctx, const std::string& path);
/// Kinds of named assets.
enum class AssetKind { Sprite, Sound, Video };
/// Reads an asset name that must exist in the catalogue (empty allowed).
std::string ReadAssetName(AssetKind kind, const nlohmann::json& j, const LoadContext& ctx,
                          const std::string& path);
/// One event binding "Type.Method" or "Object/Path:Type.Method" after checking.
struct Binding {
    Component* target = nullptr;  ///< set when building
    const MethodInfo* method = nullptr;
};
/// Reads one binding for an event whose argument kind is `arg` or fails.
Binding ReadBinding(const nlohmann::json& j, const LoadContext& ctx, const std::string& path,
                    MethodInfo::Arg arg);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsEvent : std::false_type {};
template <class... A>
struct IsEvent<Event<A...>> : std::true_type {};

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
void ReadEvent(Event<A...>& out, const nlohmann::json& j, const LoadContext& ctx,
               const std::string& path) {
    if (!j.is_array()) {
        ctx.Fail(path, Expected("a list of method names such as [\"Type.Method\"]", j));
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Binding b =
            ReadBinding(j[i], ctx, path + "[" + std::to_string(i) + "]", EventArg<A...>::kind);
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

/// Reads `j` into `out`, failing with the JSON path `path` when the value does not fit.
template <class T>
void ReadValue(T& out, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
    using codec::Expected;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            ctx.Fail(path, Expected("true or false", j));
        }
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(codec::ReadEnum(typeid(T), j, ctx, path));
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(codec::ReadInt(j, ctx, path));
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(codec::ReadFloat(j, ctx, path));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) {
            ctx.Fail(path, Expected("a text in quotes", j));
        }
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        out = codec::ReadVec2(j, ctx, path);
    } else if constexpr (std::is_same_v<T, Vec3>) {
        out = codec::ReadVec3(j, ctx, path);
    } else if constexpr (std::is_same_v<T, Color>) {
        out = codec::ReadColor(j, ctx, path);
    } else if constexpr (std::is_same_v<T, SpriteRef>) {
        out.name = codec::ReadAssetName(codec::AssetKind::Sprite, j, ctx, path);
    } else if constexpr (std::is_same_v<T, AudioClipRef>) {
        out.name = codec::ReadAssetName(codec::AssetKind::Sound, j, ctx, path);
    } else if constexpr (std::is_same_v<T, VideoClipRef>) {
        out.name = codec::ReadAssetName(codec::AssetKind::Video, j, ctx, path);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
        out = codec::ReadTemplate(j, ctx, path);
    } else if constexpr (codec::IsRef<T>::value) {
        using Target = typename codec::IsRef<T>::Target;
        if constexpr (std::is_same_v<Target, Object>) {
            Object* o = codec::ReadObjectPath(j, ctx, path, nullptr, "an object");
            out = o != nullptr ? Ref<Object>(*o) : Ref<Object>();
        } else {
            static_assert(std::is_base_of_v<Component, Target>,
                          "Ref fields name objects or components");
            const std::function<bool(const Component&)> isA = [](const Component& c) {
                return dynamic_cast<const Target*>(&c) != nullptr;
            };
            const std::string wanted = codec::WantedComponent(typeid(Target), ctx);
            Object* o = codec::ReadObjectPath(j, ctx, path, &isA, wanted);
            Target* t = o != nullptr ? o->GetComponent<Target>() : nullptr;
            out = t != nullptr ? Ref<Target>(*t) : Ref<Target>();
        }
    } else if constexpr (codec::IsEvent<T>::value) {
        codec::ReadEvent(out, j, ctx, path);
    } else if constexpr (codec::IsVector<T>::value) {
        if (!j.is_array()) {
            ctx.Fail(path, Expected("a list [ ... ]", j));
        }
        T list;
        list.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            ReadValue(list[i], j[i], ctx, path + "[" + std::to_string(i) + "]");
        }
        out = std::move(list);
    } else {
        static_assert(std::is_class_v<T>, "no reader for this field type");
        codec::ReadRecord(typeid(T), &out, j, ctx, path);
    }
}

}  // namespace host
