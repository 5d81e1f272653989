#include "shared/element_controller.hpp"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/contact_rules.hpp"
#include "shared/element_registry.hpp"
#include "shared/goal.hpp"

namespace cauldron {

namespace {

// End-cap roundness of the slingshot band, so its ends look like a rubber strap.
constexpr int kBandCapVertices = 10;
constexpr const char* kIceWallState = "IceWall";

host::Vec3 Grown(host::Vec3 scale, float step) {
    return {scale.x + step, scale.y + step, scale.z + step};
}

// The animation state of a kind: its name with the first letter upper-cased ("ice" -> "Ice").
std::string StateName(Recipe::Elements kind) {
    std::string name = ElementName(kind);
    if (!name.empty()) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

}  // namespace

void ElementController::Describe(host::TypeDescription<ElementController>& d) {
    // The kind of an element that a scene lists from the start; stored without side effects
    // (the look then comes from the animator's default state).
    d.Field("_element", &ElementController::_element);
}

void ElementController::Awake() {
    host::Object& self = GetObject();
    std::vector<std::string> missing;
    auto cache = [&missing, &self]<class T>(host::Ref<T>& slot, const char* what) {
        T* found = self.GetComponent<T>();
        slot = found != nullptr ? host::Ref<T>(*found) : host::Ref<T>();
        if (found == nullptr) {
            missing.emplace_back(what);
        }
    };
    cache(rb, "RigidBody2D");
    if (host::SpriteRenderer* own = self.GetComponent<host::SpriteRenderer>()) {
        sp = host::Ref<host::SpriteRenderer>(*own);
    }
    if (const host::Object* child = self.Child(0)) {
        if (host::SpriteRenderer* glow = child->GetComponentInChildren<host::SpriteRenderer>()) {
            spg = host::Ref<host::SpriteRenderer>(*glow);
        }
    }
    cache(lr, "LineRenderer");
    if (host::LineRenderer* band = lr.Get()) {
        band->numCapVertices = kBandCapVertices;
        band->enabled = false;
    }
    cache(tr, "TrailRenderer");
    cache(ps, "ParticleSystem");
    if (host::ParticleSystem* charge = ps.Get()) {
        charge->Pause();
    }
    cache(anim, "Animator");
    if (!missing.empty()) {
        std::string list;
        for (const std::string& m : missing) {
            list += (list.empty() ? "" : ", ") + m;
        }
        throw std::runtime_error("the element \"" + self.name + "\" lacks " + list +
                                 "; the element template needs them on its own object");
    }
    // From the start, so that setting the flag it already has can leave them alone.
    FollowFired();
}

void ElementController::SetIsFired(bool value) {
    if (value == _isFired) {
        return;  // most contacts meet a lying element
    }
    _isFired = value;
    FollowFired();
}

void ElementController::FollowFired() {
    // The trail records only in flight; lying, it is off the update list too.
    tr->enabled = _isFired;
    tr->SetUpdating(_isFired);
    // In flight the element must meet every element in its way, however fast it goes.
    rb->SetContinuous(_isFired);
}

void ElementController::SetSpecialEffectActive(bool value) {
    _specialEffectActive = value;
    if (!value) {
        return;
    }
    if (_element == Recipe::Elements::air) {
        AirPush();
    } else if (_element == Recipe::Elements::ice) {
        IceFreeze();
    }
}

void ElementController::SetSpecialEffectModifier(std::int32_t value) {
    _specialEffectModifier = value;
    if (_element == Recipe::Elements::energy) {
        EnergyChargeGrowth();
    }
    TellCharge();
}

void ElementController::TellCharge() {
    if (ElementRegistry* registry = ElementRegistry::Instance.Get()) {
        registry->SetCharged(GetObject(),
                             _element == Recipe::Elements::energy && _specialEffectModifier > 0);
    }
}

void ElementController::SetElement(Recipe::Elements value) {
    _element = value;
    anim->Play(StateName(value));
    const float step = IsBaseKind(value) ? -kScaleStep : kScaleStep;
    GetObject().SetLocalScale(Grown(GetObject().LocalScale(), step));
    TellCharge();
}

void ElementController::AirPush() {
    const ElementRegistry& registry = host::Required<ElementRegistry>(
        "the air element \"" + GetObject().name + "\" pushes its neighbours through it");
    const host::Vec3 origin = GetObject().Position();
    std::vector<host::Object*> reached;
    for (const host::Ref<host::Object>& entry : registry.elements) {
        host::Object* element = entry.Get();
        if (element != nullptr &&
            host::Vec3::Distance(element->Position(), origin) <= kAirPushRadius) {
            reached.push_back(element);
        }
    }
    GetEngine().Log().Log(std::to_string(reached.size()));
    for (host::Object* element : reached) {
        // The air element itself lies at distance 0 and so gets the zero vector: no push.
        const host::Vec3 push = (element->Position() - origin).Normalized() * kAirPushForce;
        if (host::RigidBody2D* body = element->GetComponent<host::RigidBody2D>()) {
            body->AddForce(push.XY());
        }
    }
}

void ElementController::IceFreeze() {
    rb->SetBodyType(host::RigidBody2D::BodyType::Static);
    // A wall looks frozen where the scene gives it a look of its own; it cannot be taken, and
    // the players must see that before they try.
    if (anim->HasState(kIceWallState)) {
        anim->Play(kIceWallState);
    }
}

void ElementController::EnergyChargeGrowth() {
    host::Object& self = GetObject();
    self.SetLocalScale(Grown(self.LocalScale(), kScaleStep));
    rb->SetMass(rb->Mass() + kChargeMass);
    ps->Play();
}

Collision ElementController::Snapshot() const {
    const host::Object& self = GetObject();
    return {self.Id(),
            self.name,
            self.tag,
            self.Position(),
            _isFired,
            _element,
            _specialEffectActive,
            _specialEffectModifier};
}

Collision ElementController::SnapshotOf(const host::Object& object) {
    if (object.tag == "Element") {
        const auto* controller = object.GetComponent<ElementController>();
        if (controller == nullptr) {
            throw std::runtime_error("the object \"" + object.name +
                                     "\" is tagged \"Element\" but has no ElementController; "
                                     "give it one or change its tag");
        }
        return controller->Snapshot();
    }
    std::optional<Side> goalSide;
    if (object.tag == "Goal") {
        const auto* goal = object.GetComponent<Goal>();
        if (goal == nullptr) {
            throw std::runtime_error("the object \"" + object.name +
                                     "\" is tagged \"Goal\" but has no Goal component; give it "
                                     "one that says whose goal it is ({\"type\": \"Goal\", "
                                     "\"side\": \"player1\"})");
        }
        goalSide = goal->side;
    }
    // Anything that is not an element: kind none, no fired flag, no special effect.
    const bool isFired = false;
    const bool specialEffectActive = false;
    const std::int32_t specialEffectModifier = 0;
    return {object.Id(),
            object.name,
            object.tag,
            object.Position(),
            isFired,
            Recipe::Elements::none,
            specialEffectActive,
            specialEffectModifier,
            goalSide};
}

void ElementController::OnCollisionEnter2D(host::Object& other) {
    const Collision partner = SnapshotOf(other);
    const Collision own = Snapshot();
    host::Required<ContactRules>([&] {
        return "the contact of \"" + own.Name() + "\" with \"" + partner.Name() +
               "\" is judged by them";
    }).Collision(own, partner);
    // Skipped when the dispatch failed: the report ends where the error arose.
    ClearFired(own, partner, other);
}

void ElementController::ClearFired(const cauldron::Collision& own,
                                   const cauldron::Collision& partner, host::Object& other) {
    // Two base elements can craft only in the report of the smaller id, and the physics picks
    // which report comes first. Were the larger one to clear its flag in its own earlier
    // report, that report would see a lying pair and nothing would be crafted; so both flags
    // are cleared by the smaller id's report, and the larger id's report leaves its flag.
    if (IsBaseKind(own.Element()) && IsBaseKind(partner.Element())) {
        if (own.Id() < partner.Id()) {
            SetIsFired(false);
            other.GetComponent<ElementController>()->SetIsFired(false);
        }
        return;
    }
    SetIsFired(false);
}

}  // namespace cauldron
