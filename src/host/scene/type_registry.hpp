#pragma once
// What the scene loader knows about each type: every component type, record type and enum
// describes its fields (and a component its bindable methods) once, here, by name.
//
//   static void Describe(host::TypeDescription<ElementSpawner>& d) {
//       d.Field("Activated", &ElementSpawner::Activated);
//       d.Field("element", &ElementSpawner::element).Required();
//       d.Method("SpawnNow", &ElementSpawner::SpawnNow);
//   }
//   registry.Add<ElementSpawner>("ElementSpawner");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/core/component.hpp"
#include "host/scene/method_info.hpp"

namespace host {

class LoadContext;

/// How a field's JSON value is read into an object of the owning type.
struct FieldInfo {
    std::string name;
    bool required = false;
    std::function<void(void* owner, const nlohmann::json& value, const LoadContext& ctx,
                       const std::string& path)>
        read;
};

struct ComponentType {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;
    std::unique_ptr<Component> prototype;  // a default instance, for "is a T" checks
    /// The field of this name, or null.
    const FieldInfo* FindField(std::string_view field) const;
};

struct RecordType {
    std::string name;
    std::type_index type{typeid(void)};
    std::vector<FieldInfo> fields;
};

struct EnumType {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
};

/// Builder handed to `Describe`: fields by member pointer, methods by member function.
template <class C>
class TypeDescription {
  public:
    explicit TypeDescription(std::vector<FieldInfo>& fields,
                             std::map<std::string, MethodInfo, std::less<>>* methods)
        : fields_(fields), methods_(methods) {}

    /// A field read straight into `member` (of C or a base of C); optional unless
    /// `Required()` follows.
    template <class F, class B>
    requires std::is_base_of_v<B, C> TypeDescription& Field(std::string name, F B::*member);
    /// A field written through `setter` (for values with side effects, such as clamping).
    template <class F>
    TypeDescription& Property(std::string name, void (C::*setter)(F));
    /// Marks the field added last as one the scene must give.
    TypeDescription& Required() {
        fields_.back().required = true;
        return *this;
    }
    /// A method an event in scene data may call, with no argument or one.
    TypeDescription& Method(std::string name, void (C::*method)());
    template <class A>
    TypeDescription& Method(std::string name, void (C::*method)(A));

  private:
    std::vector<FieldInfo>& fields_;
    std::map<std::string, MethodInfo, std::less<>>* methods_;
};

class TypeRegistry {
  public:
    /// Registers component type C under `name`; C provides `static void
    /// Describe(TypeDescription<C>&)`.
    template <class C>
    void Add(std::string name);
    /// Registers a plain record type read from a JSON object (such as a list entry).
    template <class R>
    void AddRecord(std::string name, const std::function<void(TypeDescription<R>&)>& describe);
    /// Registers an enum read from its enumerator names (or their integer values).
    template <class E>
    void AddEnum(std::string name, std::vector<std::pair<std::string, E>> values);

    /// The component type of this name, or null.
    const ComponentType* FindComponent(std::string_view name) const;
    /// The component type of this C++ type, or null.
    const ComponentType* FindComponent(std::type_index type) const;
    /// The record type of this C++ type, or null.
    const RecordType* FindRecord(std::type_index type) const;
    /// The enum of this C++ type, or null.
    const EnumType* FindEnum(std::type_index type) const;
    /// Every component type name, sorted, for error messages.
    std::vector<std::string> ComponentNames() const;

  private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> components_;
    std::map<std::type_index, const ComponentType*> componentsByType_;
    std::map<std::type_index, RecordType> records_;
    std::map<std::type_index, EnumType> enums_;
};

}  // namespace host

#include "host/scene/field_codec.hpp"

namespace host {

template <class C>
template <class F, class B>
requires std::is_base_of_v<B, C> TypeDescription<C>
&TypeDescription<C>::Field(std::string name, F B::*member) {
    fields_.push_back({std::move(name), false,
                       [member](void* owner, const nlohmann::json& value, const LoadContext& ctx,
                                const std::string& path) {
                           ReadValue(static_cast<C*>(owner)->*member, value, ctx, path);
                       }});
    return *this;
}

template <class C>
template <class F>
TypeDescription<C>& TypeDescription<C>::Property(std::string name, void (C::*setter)(F)) {
    fields_.push_back({std::move(name), false,
                       [setter](void* owner, const nlohmann::json& value, const LoadContext& ctx,
                                const std::string& path) {
                           std::decay_t<F> v{};
                           ReadValue(v, value, ctx, path);
                           (static_cast<C*>(owner)->*setter)(v);
                       }});
    return *this;
}

template <class C>
TypeDescription<C>& TypeDescription<C>::Method(std::string name, void (C::*method)()) {
    (*methods_)[std::move(name)] = {
        MethodInfo::Arg::None,
        [method](Component& c, const MethodArg&) { (static_cast<C&>(c).*method)(); }};
    return *this;
}

template <class C>
template <class A>
TypeDescription<C>& TypeDescription<C>::Method(std::string name, void (C::*method)(A)) {
    using V = std::decay_t<A>;
    MethodInfo::Arg kind = MethodInfo::Arg::None;
    if constexpr (std::is_same_v<V, float>) {
        kind = MethodInfo::Arg::Float;
    } else if constexpr (std::is_same_v<V, int>) {
        kind = MethodInfo::Arg::Int;
    } else if constexpr (std::is_same_v<V, bool>) {
        kind = MethodInfo::Arg::Bool;
    } else {
        static_assert(std::is_same_v<V, std::string>,
                      "bindable methods take float, int, bool or string");
        kind = MethodInfo::Arg::String;
    }
    (*methods_)[std::move(name)] = {kind, [method](Component& c, const MethodArg& arg) {
                                        (static_cast<C&>(c).*method)(std::get<V>(arg));
                                    }};
    return *this;
}

template <class C>
void TypeRegistry::Add(std::string name) {
    auto type = std::make_unique<ComponentType>();
    type->name = name;
    type->type = std::type_index(typeid(C));
    type->create = [] { return std::make_unique<C>(); };
    type->prototype = std::make_unique<C>();
    TypeDescription<C> d(type->fields, &type->methods);
    C::Describe(d);
    componentsByType_[type->type] = type.get();
    components_[std::move(name)] = std::move(type);
}

template <class R>
void TypeRegistry::AddRecord(std::string name,
                             const std::function<void(TypeDescription<R>&)>& describe) {
    RecordType record;
    record.name = std::move(name);
    record.type = std::type_index(typeid(R));
    TypeDescription<R> d(record.fields, nullptr);
    describe(d);
    records_[record.type] = std::move(record);
}

template <class E>
void TypeRegistry::AddEnum(std::string name, std::vector<std::pair<std::string, E>> values) {
    EnumType e;
    e.name = std::move(name);
    for (auto& [n, v] : values) {
        e.values.emplace_back(n, static_cast<int>(v));
    }
    enums_[std::type_index(typeid(E))] = std::move(e);
}

}  // namespace host
