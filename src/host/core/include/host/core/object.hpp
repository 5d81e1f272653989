#pragma once
// A scene object: name, tag, identity, active flag, transform, hierarchy and components.
// Objects are owned by the engine; hold them with `Ref<Object>` across frames.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/core/vec.hpp"

namespace host {

class Component;
class Engine;

class Object : public std::enable_shared_from_this<Object> {
    // What a frame reads of every object (a physics step moving it, a touch looking for an
    // element, the update and start loops) comes first, beside the owner count that every
    // handle reads: one cache line for most objects.
    Object* parent_ = nullptr;
    // x and y of the simulation body this root object follows, read when the position is asked
    // for, so that a step copies no pose nobody reads; null when `localPosition_` holds them.
    const float* followedXY_ = nullptr;
    Vec3 localPosition_;
    int movesHeardBelow_ = 0;  // move listeners among the descendants: a step that moves an
                               // element need not visit children that do not listen
    bool active_ = true;
    bool activeInHierarchy_ = true;  // kept up to date by `NotifyActiveChanged`
    bool destroyRequested_ = false;
    bool surviveLoads_ = false;
    bool hearsContacts_ = false;  // some component here overrides the contact call: contact
                                  // delivery reads this line alone for the many that do not

  public:
    Object(Engine& engine, int id, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;              ///< compared exactly; found by `Engine::Find`
    std::string tag = "Untagged";  ///< compared exactly

    /// Identity no other live object shares; later objects get larger ids.
    int Id() const { return id_; }
    /// The engine that owns this object.
    Engine& GetEngine() const { return engine_; }

    /// The object's own active flag.
    bool ActiveSelf() const { return active_; }
    /// Active and every ancestor active: only then are its components updated and drawn.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object (and so its children); hidden bodies stop colliding.
    void SetActive(bool active);

    /// World position (the parent's world position plus the local position), world units.
    Vec3 Position() const {
        if (followedXY_ != nullptr) {
            return {followedXY_[0], followedXY_[1], localPosition_.z};
        }
        return parent_ != nullptr ? parent_->Position() + localPosition_ : localPosition_;
    }
    /// Moves the object to a world position; a rigid body on it is moved along.
    void SetPosition(Vec3 world);
    /// Position relative to the parent, world units (canvas pixels under a `Canvas`).
    Vec3 LocalPosition() const { return followedXY_ != nullptr ? Position() : localPosition_; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(Vec3 local);
    /// Moves the object to a world position its simulation body already holds (after a
    /// physics step): the children's components are told, the object's own are not, so the
    /// body is not placed again where it already is.
    void PlaceBySimulation(Vec3 world) {
        // Inline: the physics step calls this for every body it moves.
        localPosition_ = parent_ != nullptr ? world - parent_->Position() : world;
        if (movesHeardBelow_ != 0) {
            NotifyChildrenMoved();
        }
    }
    /// True when the object may read its x and y from its simulation body instead of having
    /// them copied after each step: a root object with no move listener below it.
    bool CanFollowSimulation() const { return parent_ == nullptr && movesHeardBelow_ == 0; }
    /// From now on x and y are read from `xy` (two floats the simulation owns and keeps where
    /// the object is, until `StopFollowingSimulation`); only while `CanFollowSimulation`.
    void FollowSimulation(const float* xy) { followedXY_ = xy; }
    /// True while x and y are read from the simulation.
    bool FollowsSimulation() const { return followedXY_ != nullptr; }
    /// Copies the followed x and y into the object and reads them from there again; for the
    /// simulation (before the body goes or stops moving with every step), which is not told.
    void StopFollowingSimulation() {
        if (followedXY_ != nullptr) {
            localPosition_.x = followedXY_[0];
            localPosition_.y = followedXY_[1];
            followedXY_ = nullptr;
        }
    }
    /// Scale relative to the parent.
    Vec3 LocalScale() const { return localScale_; }
    /// Sets the scale relative to the parent; colliders follow.
    void SetLocalScale(Vec3 scale);
    /// Product of this and every ancestor's local scale.
    Vec3 LossyScale() const;

    /// The parent, or null for a root object.
    Object* Parent() const { return parent_; }
    /// Re-parents the object keeping its world position; null makes it a root.
    void SetParent(Object* parent);
    /// Direct children in the order they were added.
    const std::vector<Object*>& Children() const { return children_; }
    /// Direct child at `index`, or null when out of range.
    Object* Child(int index) const;
    /// First direct child named exactly `childName` (hidden ones included), or null.
    Object* FindChild(std::string_view childName) const;

    /// True when some component here overrides the contact call (`OnCollisionEnter2D`).
    bool HearsContacts() const { return hearsContacts_; }
    /// True once `Engine::Destroy` was requested; the object goes at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    /// True when marked to survive scene loads (an ancestor's mark counts too).
    bool SurvivesSceneLoads() const;

    /// The components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// First component of type T on this object, or null.
    template <class T>
    T* GetComponent() const;
    /// First component of type T on this object or its descendants (depth first), or null.
    template <class T>
    T* GetComponentInChildren() const;
    /// Adds a component of type T and runs its `Awake`.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

  private:
    friend class Engine;
    friend void AttachComponent(Object&, std::unique_ptr<Component>, bool);
    void NotifyTransformChanged();
    // `StopFollowingSimulation`, and the simulation is told: before anything else moves it.
    void LeaveSimulation();
    // Tells the children whose branches listen to moves; for `movesHeardBelow_` above 0.
    void NotifyChildrenMoved();
    void NotifyActiveChanged();
    // Move listeners on this object and below it.
    int MovesHeardHere() const {
        return static_cast<int>(transformListeners_.size()) + movesHeardBelow_;
    }
    // Adds `delta` to the count below of every ancestor (a listener came or a branch moved).
    void CountMovesHeardAbove(int delta);

    Engine& engine_;
    int id_;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // `ExactTypeKey` of each component, side by side with `components_`: a search by exact type
    // reads this one array instead of every component.
    std::vector<const void*> exactTypes_;
    std::vector<Component*> contactListeners_;    // the components that override the contact call
    std::vector<Component*> transformListeners_;  // those that override OnTransformChanged
};

}  // namespace host

#include "host/core/component.hpp"
#include "host/core/engine_fwd.hpp"

namespace host {

template <class T>
T* Object::GetComponent() const {
    if constexpr (std::is_final_v<T>) {
        // No type derives from T, so comparing the exact type finds it without a cast.
        const void* key = ExactTypeKey<T>();
        for (std::size_t i = 0; i < exactTypes_.size(); ++i) {
            if (exactTypes_[i] == key ||
                (exactTypes_[i] == nullptr && components_[i]->template IsExactly<T>())) {
                return static_cast<T*>(components_[i].get());
            }
        }
    } else {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const Object* child : children_) {
        if (T* found = child->GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    auto component = MakeComponent<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(*this, std::move(component), true);
    return ref;
}

}  // namespace host
