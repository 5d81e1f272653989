#pragma once
// The behaviour of one element: its kind and its three pieces of state, each written through a
// property whose setter changes the element's look or physics, and its contact report, which
// snapshots both sides of every contact and hands them to `ManagerRecipe`.

#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/animator.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/particle_system.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/trail_renderer.hpp"
#include "shared/collision.hpp"
#include "shared/recipe.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ElementController final : public host::Component {
  public:
    /// Pushes of an air blow reach elements at most this far away, world units (inclusive).
    static constexpr float kAirPushRadius = 5.0f;
    /// Strength of the force an air blow applies to each element it reaches.
    static constexpr float kAirPushForce = 400.0f;
    /// Scale step of a kind change and of an energy charge, on each axis.
    static constexpr float kScaleStep = 0.1f;
    /// Mass an energy element gains per charge, mass units.
    static constexpr float kChargeMass = 1.0f;

    host::Ref<host::Animator> anim;  ///< the element's look per kind; set at creation

    /// Caches the element's own components, prepares the band and pauses the charge effect.
    void Awake() override;
    /// The contact report: builds both records, dispatches them, then clears `IsFired`; in a
    /// meeting of two base elements the smaller id's report clears both flags instead, so the
    /// meeting crafts once whichever report comes first.
    void OnCollisionEnter2D(host::Object& other) override;

    /// True from the element's launch to the end of its next contact (of both reports, when it
    /// meets another base element).
    bool IsFired() const { return _isFired; }
    /// Stores the flag; the trail is shown for true and hidden for false.
    void SetIsFired(bool value);
    /// True once the element's special effect has been switched on (ice wall, charged energy).
    bool SpecialEffectActive() const { return _specialEffectActive; }
    /// Stores the flag; writing true makes air push its neighbours away and ice freeze.
    void SetSpecialEffectActive(bool value);
    /// The special-effect modifier: an energy element's charge count.
    std::int32_t SpecialEffectModifier() const { return _specialEffectModifier; }
    /// Stores the value; an energy element grows 0.1 per axis, gains 1 mass and sparkles.
    void SetSpecialEffectModifier(std::int32_t value);
    /// The element's kind.
    Recipe::Elements Element() const { return _element; }
    /// Stores the kind, plays its animation state and shrinks (base) or grows (product) by 0.1.
    void SetElement(Recipe::Elements value);

    /// The record of this element as it stands now.
    cauldron::Collision Snapshot() const;
    /// The record of any object: an element's state through its controller, otherwise kind
    /// `none` with cleared flags; throws when an object tagged "Element" has no controller.
    static cauldron::Collision SnapshotOf(const host::Object& object);

    static void Describe(host::TypeDescription<ElementController>& d);

  private:
    void ClearFired(const cauldron::Collision& own, const cauldron::Collision& partner,
                    host::Object& other);
    void AirPush();
    void IceFreeze();
    void EnergyChargeGrowth();
    // Tells the registry whether this element now carries a charge to show.
    void TellCharge();
    // Sets the trail and the sweep as the fired flag says.
    void FollowFired();

    host::Ref<host::RigidBody2D> rb;
    host::Ref<host::SpriteRenderer> sp;
    host::Ref<host::SpriteRenderer> spg;
    host::Ref<host::LineRenderer> lr;
    host::Ref<host::TrailRenderer> tr;
    host::Ref<host::ParticleSystem> ps;

    bool _isFired = false;
    bool _specialEffectActive = false;
    std::int32_t _specialEffectModifier = 0;
    Recipe::Elements _element = Recipe::Elements::fire;
};

}  // namespace cauldron
