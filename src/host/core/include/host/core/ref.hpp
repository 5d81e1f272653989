#pragma once
// Handles to scene objects and their components that survive frames and waits: they resolve
// to null once the object has been destroyed, never to a dangling pointer.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "host/core/type_name.hpp"

namespace host {

class Object;

/// Thrown when code follows a handle whose object is gone or that was never set; like any
/// exception it ends the current callback only.
class NullReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A weak handle to an `Object` or to a component of one.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// A handle to `target`, which must be owned by an engine.
    explicit Ref(T& target);

    /// The target, or null once its object is destroyed (or when the handle is empty).
    T* Get() const { return object_.expired() ? nullptr : target_; }
    /// The target; throws `NullReferenceError` when it is gone.
    T* operator->() const { return &Deref(); }
    /// The target; throws `NullReferenceError` when it is gone.
    T& operator*() const { return Deref(); }
    /// True while the target is alive.
    explicit operator bool() const { return Get() != nullptr; }
    /// Same target (two empty or dead handles compare equal).
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    /// Drops the target.
    void Reset() { *this = Ref(); }

  private:
    T& Deref() const {
        T* t = Get();
        if (t == nullptr) {
            throw NullReferenceError("a reference is empty or its object was destroyed: no live " +
                                     ShortTypeName(typeid(T)));
        }
        return *t;
    }

    std::weak_ptr<Object> object_;
    T* target_ = nullptr;
};

}  // namespace host

#include "host/core/object.hpp"

namespace host {

template <class T>
Ref<T>::Ref(T& target) : target_(&target) {
    if constexpr (std::is_same_v<T, Object>) {
        object_ = target.weak_from_this();
    } else {
        object_ = target.GetObject().weak_from_this();
    }
}

}  // namespace host
