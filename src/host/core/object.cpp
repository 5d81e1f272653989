#include "host/core/object.hpp"

#include <algorithm>

#include "host/core/engine.hpp"
#include "host/core/simulation.hpp"

namespace host {

Object::Object(Engine& engine, int id, std::string nameIn)
    : name(std::move(nameIn)), engine_(engine), id_(id) {}

Object::~Object() {
    // First to last in every standard library (a vector's own destructor leaves the order open),
    // so that what a component frees on its way out is freed in the same order everywhere.
    for (auto& c : components_) {
        c.reset();
    }
}

void Object::SetActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    NotifyActiveChanged();
}

void Object::NotifyActiveChanged() {
    const bool wasActive = activeInHierarchy_;
    activeInHierarchy_ = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (activeInHierarchy_ && !wasActive) {
        // Components waiting for this object may start now.
        engine_.startsDue_ = true;
        engine_.waitingStarts_ = 0;
    }
    for (const auto& c : components_) {
        c->OnActiveChanged();
    }
    for (Object* child : children_) {
        child->NotifyActiveChanged();
    }
}

void Object::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ != nullptr ? world - parent_->Position() : world);
}

void Object::SetLocalPosition(Vec3 local) {
    // The body is placed here by its listener: from then on the step's pull keeps the object.
    LeaveSimulation();
    localPosition_ = local;
    NotifyTransformChanged();
}

void Object::LeaveSimulation() {
    if (followedXY_ != nullptr) {
        StopFollowingSimulation();
        // Only the simulation sets `followedXY_`, so there is one.
        engine_.GetSimulation()->StoppedFollowing(*this);
    }
}

void Object::NotifyTransformChanged() {
    for (Component* c : transformListeners_) {
        c->OnTransformChanged();
    }
    if (movesHeardBelow_ != 0) {
        NotifyChildrenMoved();
    }
}

void Object::NotifyChildrenMoved() {
    for (Object* child : children_) {
        if (child->MovesHeardHere() > 0) {
            child->NotifyTransformChanged();
        }
    }
}

void Object::CountMovesHeardAbove(int delta) {
    for (Object* o = parent_; o != nullptr; o = o->parent_) {
        // An object with listeners below is pulled after each step, so that they hear it move.
        o->LeaveSimulation();
        o->movesHeardBelow_ += delta;
    }
}

void Object::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    for (const auto& c : components_) {
        c->OnScaleChanged();
    }
}

Vec3 Object::LossyScale() const {
    Vec3 s = localScale_;
    for (const Object* o = parent_; o != nullptr; o = o->parent_) {
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    }
    return s;
}

void Object::SetParent(Object* parent) {
    const Vec3 world = Position();
    LeaveSimulation();  // only a root object follows its body
    CountMovesHeardAbove(-MovesHeardHere());
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    CountMovesHeardAbove(MovesHeardHere());
    SetPosition(world);
    NotifyActiveChanged();
}

Object* Object::Child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children_) {
        if (!child->destroyRequested_ && child->name == childName) {
            return child;
        }
    }
    return nullptr;
}

bool Object::SurvivesSceneLoads() const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (o->surviveLoads_) {
            return true;
        }
    }
    return false;
}

void AttachComponent(Object& object, std::unique_ptr<Component> component, bool awakeNow) {
    Component& c = *component;
    c.object_ = &object;
    if (c.overridesContact_) {
        object.contactListeners_.push_back(&c);
        if (!object.hearsContacts_) {
            object.hearsContacts_ = true;
            if (Simulation* simulation = object.GetEngine().GetSimulation()) {
                simulation->StartedHearingContacts(object);
            }
        }
    }
    if (c.overridesTransform_) {
        object.transformListeners_.push_back(&c);
        object.CountMovesHeardAbove(1);
    }
    object.exactTypes_.push_back(c.exactType_);
    object.components_.push_back(std::move(component));
    object.GetEngine().RegisterComponent(c, awakeNow);
}

}  // namespace host
