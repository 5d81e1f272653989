#pragma once
// Base class of everything attached to a scene object: the engine calls `Awake` at creation,
// `Start` before the first frame in which the object is active, `Update` every frame while
// it is active and enabled, and `OnCollisionEnter2D` on contact. The other hooks are how the
// core tells the rooms built on it (physics, UI) what happened to an object, without knowing
// them: a rigid body follows its object's transform, a button takes a click.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "host/core/routine.hpp"
#include "host/core/vec.hpp"

namespace host {

class Engine;
class Object;

/// One address per component type: a component made as exactly T carries this key, so that
/// finding it is one pointer comparison (a type_info comparison may compare names).
template <class T>
const void* ExactTypeKey() {
    static const char key = 0;
    return &key;
}

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Runs once when the component is created, after the scene data has set its fields.
    virtual void Awake() {}
    /// Runs once before the first `Update` (in the frame after creation at the earliest).
    virtual void Start() {}
    /// Runs every frame while the component is enabled and its object active.
    virtual void Update() {}
    /// Runs when this object's collider begins touching `other`'s, after the physics step.
    virtual void OnCollisionEnter2D(Object& other) { (void)other; }
    /// Runs when a pointer enters this object's UI rectangle.
    virtual void OnPointerEnter() {}
    /// Runs when a pointer leaves this object's UI rectangle.
    virtual void OnPointerExit() {}
    /// Runs when the primary pointer button goes down over this object.
    virtual void OnPointerDown() {}
    /// Runs when the primary pointer button is released over this object.
    virtual void OnPointerUp() {}
    /// Runs when a player clicks this object (a scripted or tapped click on a control).
    virtual void OnClick() {}
    /// Runs when a player types `text` into this object, confirming it when `submit` is set.
    virtual void OnTextTyped(std::string_view text, bool submit) { (void)text, (void)submit; }
    /// Runs when a player sets this object's slider to `value`.
    virtual void OnSliderSet(float value) { (void)value; }
    /// Runs when the object's world position was set, directly or through an ancestor (a
    /// physics step moving the object itself tells only its children).
    virtual void OnTransformChanged() {}
    /// Runs when the object's own local scale was set.
    virtual void OnScaleChanged() {}
    /// Runs when the object may have been shown or hidden (its own flag, an ancestor's or a
    /// new parent); read `ActiveInHierarchy` for the state.
    virtual void OnActiveChanged() {}
    /// Runs when the engine's audio mix (bus levels, mute) changed; read `Engine::GetAudioMix`.
    virtual void OnAudioMixChanged() {}
    /// False leaves this component's object and all below it out of `host::StateHash`: for a
    /// control that one build shows and another does not, which is no part of the match.
    virtual bool InStateHash() const { return true; }

    /// False skips `Update` (and drawing, for renderers).
    bool enabled = true;

    /// Takes this component off the frame's update list (false) or puts it back in its place
    /// (true), for one that has nothing to do until something wakes it (a paused effect): an
    /// idle component then costs a frame nothing, where a disabled one is still looked at.
    /// Put back during the update phase, it is updated from the next frame on.
    void SetUpdating(bool on);
    /// False while off the update list.
    bool Updating() const { return updating_; }

    /// True when this component was made as exactly T (not as a type derived from it).
    template <class T>
    bool IsExactly() const {
        if (exactType_ != nullptr) {
            return exactType_ == ExactTypeKey<T>();
        }
        return typeid(*this) == typeid(T);
    }

    /// The object this component is attached to.
    Object& GetObject() const { return *object_; }
    /// The engine that owns the object.
    Engine& GetEngine() const;
    /// Starts a timed routine owned by this component: it runs up to its first wait now and
    /// resumes between frames; it dies with this component's object.
    void StartRoutine(Routine routine);
    /// Name of the registered type of this component (its C++ name when unregistered), for log
    /// lines and errors.
    std::string TypeName() const;

  private:
    friend void AttachComponent(Object&, std::unique_ptr<Component>, bool);
    friend class Engine;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);
    Object* object_ = nullptr;  // set once when attached; the object owns this component
    bool started_ = false;
    // Whether the type overrides `Update` / `OnCollisionEnter2D` / `OnTransformChanged`, the
    // hooks called every frame or on every move: the engine calls only those that do. A
    // component made without `MakeComponent` is called for all three.
    bool overridesUpdate_ = true;
    bool overridesContact_ = true;
    bool overridesTransform_ = true;
    bool updating_ = true;             // see `SetUpdating`
    bool listed_ = false;              // in the engine's update list, or waiting to go back in
    std::uint64_t updateOrder_ = 0;    // place in the update list: creation order of updaters
    const void* exactType_ = nullptr;  // `ExactTypeKey` of the made type; null when unknown
};

/// Makes a component of type T that records its exact type and which of `Update`,
/// `OnCollisionEnter2D` and `OnTransformChanged` T overrides, so that the frame loop, contact
/// delivery and moves skip the empty ones; the engine makes
/// every component it creates here (`AddComponent`, scene files, templates).
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->exactType_ = ExactTypeKey<T>();
    // `&T::Update` names Component's own member unless T or a base between declares one.
    component->overridesUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    component->overridesContact_ =
        !std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(Object&)>;
    component->overridesTransform_ =
        !std::is_same_v<decltype(&T::OnTransformChanged), void (Component::*)()>;
    return component;
}

}  // namespace host
