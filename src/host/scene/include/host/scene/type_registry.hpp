#pragma once
// What the scene loader knows about each type: every component type, record type and enum
// describes its fields (and a component its bindable methods) once, here, by name.
//
//   static void Describe(host::TypeDescription<ElementSpawner>& d) {
//       d.Field("Activated", &ElementSpawner::Activated);
//       d.Field("defaultSpawnDelay", &ElementSpawner::defaultSpawnDelay)
//           .Positive(host::limits::kSeconds);
//       d.Field("element", &ElementSpawner::element).Required();
//       d.Method("SpawnNow", &ElementSpawner::SpawnNow);
//   }
//   registry.Add<ElementSpawner>("ElementSpawner");
//
// Every number field states its range; the loader refuses values outside it. This header and
// those it includes stay free of the JSON library: values arrive as opaque `SceneValue`s.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "host/core/component.hpp"
#include "host/scene/enum_names.hpp"
#include "host/scene/field_traits.hpp"
#include "host/scene/method_info.hpp"
#include "host/scene/number_range.hpp"
#include "host/scene/scene_value.hpp"

namespace host {

class LoadContext;

/// How a field's value is read into an object of the owning type.
struct FieldInfo {
    /// What the value holds, so that tools can find every number a scene may set.
    enum class Shape {
        Other,    ///< flags, texts, references, enums, events
        Number,   ///< one number
        Whole,    ///< one whole number
        Numbers,  ///< a vector or list of numbers, each within `range`
        Record,   ///< one record of type `record`
        Records,  ///< a list of records of type `record`
    };
    std::string name;                      ///< key in the scene file
    bool required = false;                 ///< the scene must give it
    Shape shape = Shape::Other;            ///< what the value holds
    NumberRange range;                     ///< for numbers: what the loader accepts
    std::type_index record{typeid(void)};  ///< for records: their C++ type
    std::function<void(void* owner, SceneValue value, const LoadContext& ctx,
                       const std::string& path, const NumberRange& range)>
        read;  ///< reads `value` into the field of `owner`, failing with `path`
    /// When set, why the owner's value of this field does not fit its other fields (read
    /// first), or empty when it does; the loader fails a file that gives the field with it.
    std::function<std::string(const void* owner)> fits;
    /// Called once the loader has read `value` into `probe` (with `read`): a setter that gives
    /// any other owner of the type the same field without reading the file again, so that a
    /// copied template sets ready values. Null for events, which bind to the objects built.
    std::function<std::function<void(void* owner)>(const void* probe, SceneValue value,
                                                   const LoadContext& ctx, const std::string& path,
                                                   const NumberRange& range)>
        keep;
};

namespace codec {

/// What a field of type T holds, for `FieldInfo::shape`.
template <class T>
constexpr FieldInfo::Shape ShapeOf() {
    using S = FieldInfo::Shape;
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return S::Other;
    } else if constexpr (std::is_integral_v<T>) {
        return S::Whole;
    } else if constexpr (std::is_floating_point_v<T>) {
        return S::Number;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        return S::Numbers;
    } else if constexpr (IsVector<T>::value) {
        constexpr S item = ShapeOf<typename T::value_type>();
        return item == S::Record                       ? S::Records
               : item == S::Number || item == S::Whole ? S::Numbers
                                                       : S::Other;
    } else if constexpr (IsRecord<T>::value) {
        return S::Record;
    } else {
        return S::Other;
    }
}

/// The record type a field of type T holds (void when none).
template <class T>
std::type_index RecordOf() {
    if constexpr (IsVector<T>::value) {
        return RecordOf<typename T::value_type>();
    } else if constexpr (IsRecord<T>::value) {
        return typeid(T);
    } else {
        return typeid(void);
    }
}

}  // namespace codec

/// A total over a whole scene file whose cost each frame grows with it (bodies, particles):
/// each component of a type adds `amount` of itself to the total `kind`, which a scene may
/// hold at most `limit` of.
struct SceneTotal {
    std::string kind;                                ///< "bodies", in messages
    double limit = 0.0;                              ///< most a scene may hold
    std::function<double(const Component&)> amount;  ///< 1 per component when null
};

struct ComponentType {
    std::string name;
    std::vector<SceneTotal> totals;  ///< the scene totals this type counts toward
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
                             std::map<std::string, MethodInfo, std::less<>>* methods,
                             std::vector<SceneTotal>* totals = nullptr)
        : fields_(fields), methods_(methods), totals_(totals) {}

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
    /// The field added last (a number, or numbers) takes values from `min` to `max`.
    TypeDescription& Range(double min, double max) { return SetRange(min, max, false); }
    /// The field added last (a number, or numbers) takes values above 0 up to `max`.
    TypeDescription& Positive(double max) { return SetRange(0.0, max, true); }
    /// Says why the range of the field added last ends where it does (a bound of what the
    /// game can carry); the error for a value beyond it shows it. `why` must outlive the type.
    TypeDescription& Because(const char* why) {
        fields_.back().range.why = why;
        return *this;
    }
    /// The field added last must fit the owner's other fields: `rule` returns why it does not
    /// (a name among the owner's own list, say), or empty. Checked once all fields are read.
    TypeDescription& Fits(std::function<std::string(const C&)> rule) {
        fields_.back().fits = [rule = std::move(rule)](const void* owner) {
            return rule(*static_cast<const C*>(owner));
        };
        return *this;
    }
    /// Each component of this type counts 1 toward the scene total `kind` ("bodies"), of which
    /// a scene file may hold at most `limit`.
    TypeDescription& CountsToward(std::string kind, double limit) {
        totals_->push_back({std::move(kind), limit, nullptr});
        return *this;
    }
    /// Each component adds `amount` of itself (once its fields are read) to the scene total
    /// `kind` ("particles"), of which a scene file may hold at most `limit`.
    TypeDescription& AddsTo(std::string kind, double limit,
                            std::function<double(const C&)> amount) {
        totals_->push_back(
            {std::move(kind), limit, [amount = std::move(amount)](const Component& c) {
                 return amount(static_cast<const C&>(c));
             }});
        return *this;
    }
    /// A method an event in scene data may call, with no argument or one.
    TypeDescription& Method(std::string name, void (C::*method)());
    template <class A>
    TypeDescription& Method(std::string name, void (C::*method)(A));

  private:
    template <class F>
    void AddField(std::string name,
                  std::function<void(C&, SceneValue, const LoadContext&, const std::string&,
                                     const NumberRange&)>
                      read,
                  decltype(FieldInfo::keep) keep);
    TypeDescription& SetRange(double min, double max, bool aboveMin);

    std::vector<FieldInfo>& fields_;
    std::map<std::string, MethodInfo, std::less<>>* methods_;
    std::vector<SceneTotal>* totals_;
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
    /// Registers an enum read from the names of its table (or the values' integers).
    template <class E>
    void AddEnum(std::string name, std::span<const EnumName<E>> names);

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
    /// Every component type, by name.
    std::vector<const ComponentType*> Components() const;
    /// "Type.field" of every number field, of components and records, whose description
    /// states no range; empty when all do.
    std::vector<std::string> FieldsWithoutRange() const;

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
template <class F>
void TypeDescription<C>::AddField(
    std::string name,
    std::function<void(C&, SceneValue, const LoadContext&, const std::string&, const NumberRange&)>
        read,
    decltype(FieldInfo::keep) keep) {
    FieldInfo info;
    info.keep = std::move(keep);
    info.name = std::move(name);
    info.shape = codec::ShapeOf<F>();
    info.record = codec::RecordOf<F>();
    info.read = [read = std::move(read)](void* owner, SceneValue value, const LoadContext& ctx,
                                         const std::string& path, const NumberRange& range) {
        read(*static_cast<C*>(owner), value, ctx, path, range);
    };
    fields_.push_back(std::move(info));
}

template <class C>
TypeDescription<C>& TypeDescription<C>::SetRange(double min, double max, bool aboveMin) {
    FieldInfo& f = fields_.back();
    if (f.shape != FieldInfo::Shape::Number && f.shape != FieldInfo::Shape::Whole &&
        f.shape != FieldInfo::Shape::Numbers) {
        throw std::logic_error("field " + f.name + " holds no numbers; it takes no range");
    }
    f.range = NumberRange{min, max, aboveMin, true};
    return *this;
}

template <class C>
template <class F, class B>
requires std::is_base_of_v<B, C> TypeDescription<C>
&TypeDescription<C>::Field(std::string name, F B::*member) {
    decltype(FieldInfo::keep) keep;
    if constexpr (std::is_copy_assignable_v<F> && !codec::IsEvent<F>::value) {
        // The probe's member as its read left it: a record or list keeps what the read gave
        // and the defaults of what it did not.
        keep = [member](const void* probe, SceneValue, const LoadContext&, const std::string&,
                        const NumberRange&) -> std::function<void(void*)> {
            return [member, kept = static_cast<const C*>(probe)->*member](void* owner) {
                static_cast<C*>(owner)->*member = kept;
            };
        };
    }
    AddField<F>(
        std::move(name),
        [member](C& owner, SceneValue value, const LoadContext& ctx, const std::string& path,
                 const NumberRange& range) { ReadValue(owner.*member, value, ctx, path, range); },
        std::move(keep));
    return *this;
}

template <class C>
template <class F>
TypeDescription<C>& TypeDescription<C>::Property(std::string name, void (C::*setter)(F)) {
    using V = std::decay_t<F>;
    decltype(FieldInfo::keep) keep;
    if constexpr (!codec::IsEvent<V>::value) {
        // The setter runs again for each owner: its side effects belong to that owner.
        keep = [setter](const void*, SceneValue value, const LoadContext& ctx,
                        const std::string& path,
                        const NumberRange& range) -> std::function<void(void*)> {
            V v{};
            ReadValue(v, value, ctx, path, range);
            return [setter, v](void* owner) { (static_cast<C*>(owner)->*setter)(v); };
        };
    }
    AddField<V>(
        std::move(name),
        [setter](C& owner, SceneValue value, const LoadContext& ctx, const std::string& path,
                 const NumberRange& range) {
            V v{};
            ReadValue(v, value, ctx, path, range);
            (owner.*setter)(v);
        },
        std::move(keep));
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
    type->create = [] { return MakeComponent<C>(); };
    type->prototype = std::make_unique<C>();
    TypeDescription<C> d(type->fields, &type->methods, &type->totals);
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
void TypeRegistry::AddEnum(std::string name, std::span<const EnumName<E>> names) {
    EnumType e;
    e.name = std::move(name);
    for (const auto& [n, v] : names) {
        e.values.emplace_back(std::string(n), static_cast<int>(v));
    }
    enums_[std::type_index(typeid(E))] = std::move(e);
}

}  // namespace host
