#pragma once
// Which kind of C++ field a scene value is read into: lists, references, events and records
// (plain structs registered with `TypeRegistry::AddRecord`).

#include <string>
#include <type_traits>
#include <vector>

#include "host/core/event.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"

namespace host::codec {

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

/// True for the struct types read as records: every class no other reader takes.
template <class T>
struct IsRecord
    : std::bool_constant<std::is_class_v<T> && !IsVector<T>::value && !IsRef<T>::value &&
                         !IsEvent<T>::value && !std::is_same_v<T, std::string> &&
                         !std::is_same_v<T, Vec2> && !std::is_same_v<T, Vec3> &&
                         !std::is_same_v<T, Color> && !std::is_same_v<T, SpriteRef> &&
                         !std::is_same_v<T, AudioClipRef> && !std::is_same_v<T, VideoClipRef> &&
                         !std::is_same_v<T, TemplateRef>> {};

}  // namespace host::codec
