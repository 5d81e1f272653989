/*
 * Turns the live arena into plain data a computer player can decide from. LookAtArena reads goals,
 * barriers, damage, walls, screen bounds and elements as they are now, from one side's point of
 * view. GlanceAt takes a smaller snapshot of the elements alone, which the computer player stores
 * every frame. SeeMotion merges the two: it puts the positions and holds of an older glance into
 * the current view and derives velocities from a still older one. PullOnScreen serves afterwards,
 * when a pull has to fit the screen.
 */
#include "opponent/arena_view.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/render/camera.hpp"
#include "input/multiple_touch.hpp"
#include "outcome/manager_colliders.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_balance.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "shared/goal.hpp"

namespace cauldron {

namespace {

// The goal `side` defends: the first object, in creation order, whose `Goal` names that side.
const host::Object* GoalOf(host::Engine& engine, Side side) {
    for (const host::Object* o : engine.Objects()) {
        if (const auto* goal = o->GetComponent<Goal>(); goal != nullptr && goal->side == side) {
            return o;
        }
    }
    return nullptr;
}

// A barrier whose object is gone counts as down; the null test has to come first, as the second
// one dereferences.
bool Shown(const host::Ref<host::Object>& o) {
    return o.Get() != nullptr && o->ActiveSelf();
}

// Whether a finger holds `o`, and whether that finger is the rival's: the computer's own finger
// is the side's finger id, any other the rival's.
std::pair<bool, bool> HeldBy(const MultipleTouch& touch, const host::Object& o, Side side) {
    for (const auto& g : touch.gestures) {
        if (g->element.Get() == &o) {
            return {true,
                    g->touchId != host::Input::kFirstSyntheticFinger + static_cast<int>(side)};
        }
    }
    return {false, false};
}

}  // namespace

// Returns the share of `pull`, from 0 to 1, that keeps the finger a margin inside the screen. With
// the right edge at 9, a margin of 0.5, an anchor at x = 6 and a pull of 5, the finger may travel
// 2.5, so the share is 0.5. An anchor already past the margin gives 0 for a pull further out, but
// a pull back inward is not cut by that edge.
float ArenaView::PullOnScreen(host::Vec2 anchor, host::Vec2 pull) const {
    const float margin = kFingerMargin;
    float share = 1.0f;
    const auto fit = [&](float from, float delta, float lo, float hi) {
        // The strict sign tests also keep a zero delta away from the division.
        if (delta > 0.0f && from + delta > hi - margin) {
            share = std::min(share, std::max(0.0f, (hi - margin - from) / delta));
        }
        if (delta < 0.0f && from + delta < lo + margin) {
            share = std::min(share, std::max(0.0f, (lo + margin - from) / delta));
        }
    };
    // Both axes lower the same share, so the tighter one wins and the caller can scale the whole
    // pull without turning it.
    fit(anchor.x, pull.x, screenMin.x, screenMax.x);
    fit(anchor.y, pull.y, screenMin.y, screenMax.y);
    return share;
}

ArenaView LookAtArena(host::Engine& engine, Side side) {
    ArenaView v;
    v.side = side;
    v.forward = side == Side::player1 ? 1.0f : -1.0f;
    const bool one = side == Side::player1;
    const host::Object* ownGoal = GoalOf(engine, side);
    const host::Object* rivalGoal = GoalOf(engine, one ? Side::player2 : Side::player1);
    // Without a goal object the spot is assumed: x = -8.4 for player1's own goal and 8.4 for
    // player2's, as `forward` flips the sign.
    v.ownGoal = ownGoal != nullptr ? ownGoal->Position().XY() : host::Vec2{-8.4f * v.forward, 0.0f};
    v.rivalGoal =
        rivalGoal != nullptr ? rivalGoal->Position().XY() : host::Vec2{8.4f * v.forward, 0.0f};
    if (rivalGoal != nullptr) {
        if (const auto* box = rivalGoal->GetComponent<host::BoxCollider2D>()) {
            v.goalHalfSize = box->size * 0.5f;
        }
    }
    if (const ManagerColliders* colliders = ManagerColliders::Instance.Get()) {
        const host::Ref<host::Object>& own = one ? colliders->barrierLeft : colliders->barrierRight;
        const host::Ref<host::Object>& rival =
            one ? colliders->barrierRight : colliders->barrierLeft;
        v.ownBarrierUp = Shown(own);
        v.rivalBarrierUp = Shown(rival);
        // A missing barrier takes its goal's position, so the goals must be settled before this
        // block.
        v.ownBarrier = own.Get() != nullptr ? own->Position().XY() : v.ownGoal;
        v.rivalBarrier = rival.Get() != nullptr ? rival->Position().XY() : v.rivalGoal;
        if (rival.Get() != nullptr) {
            if (const auto* box = rival->GetComponent<host::BoxCollider2D>()) {
                v.barrierHalfHeight = box->size.y * 0.5f;
            }
        }
    }
    if (const ManagerScore* score = ManagerScore::Instance.Get()) {
        v.ownDamage = one ? score->DamageP1() : score->DamageP2();
        v.rivalDamage = one ? score->DamageP2() : score->DamageP1();
    }
    if (const ContainerBalance* balance = ContainerBalance::Instance.Get()) {
        v.health = balance->Health;
    }
    if (const host::Object* top = engine.Find("WallTop")) {
        const auto* box = top->GetComponent<host::BoxCollider2D>();
        // The face that shots meet is the wall's lower one: a centre at y = 5 with a box 1 high
        // gives 4.5. The ledge search below compares against this value, so it has to be set
        // first.
        v.wallTop = top->Position().y - (box != nullptr ? box->size.y * 0.5f : 0.0f);
    }
    // Walls whose top meets the top wall's face hang from it: shots off the top bounce there.
    for (host::Object* o : engine.Objects()) {
        const auto* box = o->tag == "Wall" ? o->GetComponent<host::BoxCollider2D>() : nullptr;
        if (box == nullptr || o->name == "WallTop") {
            continue;
        }
        const host::Vec2 centre = o->Position().XY() + box->offset;
        const host::Vec2 half = box->size * 0.5f;
        // With the face at 4.5, a wall centred at 3.5 with a half height of 1 touches it and
        // becomes a ledge whose underside is at 2.5. The tolerance absorbs rounding in the
        // positions.
        if (std::fabs(centre.y + half.y - v.wallTop) < 0.01f) {
            v.ledges.push_back({centre.x - half.x, centre.x + half.x, centre.y - half.y});
        }
    }
    if (const host::Object* bottom = engine.Find("WallBottom")) {
        const auto* box = bottom->GetComponent<host::BoxCollider2D>();
        v.wallBottom = bottom->Position().y + (box != nullptr ? box->size.y * 0.5f : 0.0f);
    }
    if (const host::Camera* camera = host::Camera::Main(engine)) {
        const host::Vec2 size = engine.ScreenSize();
        // The two opposite screen corners, in world units, are the bounds PullOnScreen clips
        // against.
        v.screenMin = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).XY();
        v.screenMax = camera->ScreenToWorldPoint({size.x, size.y, 0.0f}).XY();
    }
    const MultipleTouch* touch = MultipleTouch::Instance.Get();
    const ElementRegistry* registry = ElementRegistry::Instance.Get();
    // The view returned here still has its goals, barriers and walls, but no elements, so a reader
    // must cope with an empty list.
    if (touch == nullptr || registry == nullptr) {
        return v;
    }
    // The grab reach shows: a touch that far from an element takes it, nearer ones do not.
    v.grabRadius = touch->minDistance;
    for (const host::Ref<host::Object>& entry : registry->elements) {
        const host::Object* o = entry.Get();
        if (o == nullptr) {
            continue;
        }
        const auto* controller = o->GetComponent<ElementController>();
        if (controller == nullptr) {
            continue;
        }
        SeenElement e;
        e.name = o->name;
        e.kind = controller->Element();
        e.id = o->Id();
        e.position = o->Position().XY();
        e.fired = controller->IsFired();
        e.special = controller->SpecialEffectActive();
        e.charge = controller->SpecialEffectModifier();
        if (const auto* circle = o->GetComponent<host::CircleCollider2D>()) {
            const host::Vec3 s = o->LocalScale();
            // The larger axis scale sets the radius: 0.5 at a scale of (1, 2) gives 1.
            e.radius = circle->radius * std::max(s.x, s.y);
        }
        std::tie(e.held, e.heldByRival) = HeldBy(*touch, *o, side);
        v.elements.push_back(std::move(e));
    }
    return v;
}

// Runs every frame for each active computer player, so it gathers only what changes quickly.
// Without a registry the glance is empty; without touch handling the hold flags keep their
// defaults.
Glance GlanceAt(Side side) {
    Glance g;
    const ElementRegistry* registry = ElementRegistry::Instance.Get();
    const MultipleTouch* touch = MultipleTouch::Instance.Get();
    if (registry == nullptr) {
        return g;
    }
    g.elements.reserve(registry->elements.size());
    for (const host::Ref<host::Object>& entry : registry->elements) {
        const host::Object* o = entry.Get();
        if (o == nullptr) {
            continue;
        }
        GlancedElement e;
        e.id = o->Id();
        e.position = o->Position().XY();
        if (touch != nullptr) {
            std::tie(e.held, e.heldByRival) = HeldBy(*touch, *o, side);
        }
        if (const auto* controller = o->GetComponent<ElementController>()) {
            e.fired = controller->IsFired();
        }
        g.elements.push_back(e);
    }
    // Where searches by bisection, so the glance must leave here ordered by id.
    std::sort(g.elements.begin(), g.elements.end(),
              [](const GlancedElement& a, const GlancedElement& b) { return a.id < b.id; });
    return g;
}

namespace {

// Gives null for an id the glance lacks. The result points into `g` and is good only while that
// glance stays alive and unchanged.
const GlancedElement* Where(const Glance& g, int id) {
    const auto it = std::lower_bound(g.elements.begin(), g.elements.end(), id,
                                     [](const GlancedElement& e, int key) { return e.id < key; });
    return it != g.elements.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

// `seconds` is the time between `before` and `then`, not the age of either. Name, kind, charge and
// radius stay as in `view`; an element no longer in `view` is left out even if `then` still shows
// it.
ArenaView SeeMotion(const ArenaView& view, const Glance& then, const Glance& before,
                    float seconds) {
    ArenaView seen = view;
    seen.elements.clear();
    for (const SeenElement& e : view.elements) {
        const GlancedElement* at = Where(then, e.id);
        if (at == nullptr) {
            continue;  // it came after the moment the eyes are at
        }
        // Whether a finger held it shows as late as where it was: an element the rival was
        // pulling a moment ago is not seen as lying free, though it has flown since.
        SeenElement s = e;
        s.position = at->position;
        s.held = at->held;
        s.heldByRival = at->heldByRival;
        s.fired = at->fired;
        const GlancedElement* was = Where(before, e.id);
        // Velocity is the average over the gap: 0.3 units in 0.1 seconds gives 3 per second. An
        // element too new for the earlier glance counts as still, and so does everything when the
        // gap is zero, which avoids the division.
        s.velocity = was != nullptr && seconds > 0.0f
                         ? (at->position - was->position) * (1.0f / seconds)
                         : host::Vec2{};
        seen.elements.push_back(std::move(s));
    }
    return seen;
}

}  // namespace cauldron
