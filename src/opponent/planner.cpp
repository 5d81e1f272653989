#include "opponent/planner.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "opponent/shot_geometry.hpp"

namespace cauldron {

namespace {

using Kind = Recipe::Elements;

// Speeds an element should still have where it is going, units/s: a strike comes in fast so
// that nothing turns it aside; a craft or a charge only needs to touch.
constexpr float kStrikeArrive = 6.0f;
constexpr float kCraftArrive = 2.5f;
constexpr float kShieldArrive = 3.0f;
// Elements slower than this count as lying still, units/s.
constexpr float kStill = 1.5f;
// How far in front of the own goal's face a blocker stands, world units.
constexpr float kBlockDistance = 1.6f;

// Loose: not held, not an ice wall, not on its way somewhere. A launched element that came to
// rest without touching anything still counts as fired, and is loose all the same.
bool Loose(const SeenElement& e) {
    return !e.held && !(e.kind == Kind::ice && e.special) && e.velocity.Magnitude() < kStill;
}

// Where a finger goes down to take `e`. Which of two elements in reach of a touch it takes does
// not show on the screen, so the finger goes where no other loose element is in reach: on `e`,
// else beside it, away from its neighbours. When they crowd it on all sides there is no sure
// touch, and the finger goes on `e` and lets go if it took another.
host::Vec2 GrabPoint(const ArenaView& view, const SeenElement& e) {
    const auto onlyTakes = [&](host::Vec2 p) {
        if (host::Vec2::Distance(e.position, p) > view.grabRadius * 0.9f) {
            return false;
        }
        return std::none_of(view.elements.begin(), view.elements.end(), [&](const SeenElement& o) {
            return &o != &e && !o.held && host::Vec2::Distance(o.position, p) <= view.grabRadius;
        });
    };
    if (onlyTakes(e.position)) {
        return e.position;
    }
    host::Vec2 push;  // away from the neighbours, nearer ones counting more
    for (const SeenElement& o : view.elements) {
        const float d = host::Vec2::Distance(o.position, e.position);
        if (&o != &e && d < 2.0f * view.grabRadius && d > 1e-3f) {
            push = push + (e.position - o.position) * (1.0f / (d * d));
        }
    }
    for (const float angle : {0.0f, 0.5f, -0.5f, 1.0f, -1.0f}) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const host::Vec2 dir =
            push.Magnitude() > 1e-4f ? push.Normalized() : host::Vec2{1.0f, 0.0f};
        const host::Vec2 turned{dir.x * c - dir.y * s, dir.x * s + dir.y * c};
        const host::Vec2 p = e.position + turned * (view.grabRadius * 0.6f);
        if (onlyTakes(p)) {
            return p;
        }
    }
    return e.position;
}

struct Candidate {
    Plan plan;
    float score = 0.0f;  // lower is better
};

class Planner {
  public:
    Planner(const ArenaView& view, const LevelTuning& tuning, host::Random& random, bool everywhere)
        : v_(view), t_(tuning), random_(random), everywhere_(everywhere), anywhere_(everywhere) {}

    // Free to take: loose and in the side's reach (its half and the middle), or anywhere while
    // unjamming.
    bool Free(const SeenElement& e) const {
        return Loose(e) && (anywhere_ || v_.InReach(e.position));
    }

    std::optional<Plan> Choose() {
        if (auto p = Strike()) {
            return p;
        }
        // A shield at hand goes up at once, at every level; only a level that defends walls its
        // goal, or blows a strike away, when threatened.
        if (!v_.ownBarrierUp) {
            if (auto p = RaiseShield(t_.defends && Threatened())) {
                return p;
            }
        }
        // A level that defends guards its half: an element that hurts, in the rival's hand or
        // on its way, finds something in its path.
        if (t_.defends && !v_.ownBarrierUp) {
            if (auto p = Block()) {
                return p;
            }
        }
        if (t_.chargesEnergy) {
            if (auto p = Charge()) {
                return p;
            }
        }
        if (random_.Range(0.0f, 1.0f) < t_.craftChance) {
            if (auto p = Craft(Kind::fire, Kind::earth, PlanKind::CraftDeath)) {
                return p;
            }
        }
        if (t_.craftsEnergy && Count(Kind::energy) == 0) {
            if (auto p = Craft(Kind::fire, Kind::fire, PlanKind::CraftEnergy)) {
                return p;
            }
        }
        if (t_.defends && !v_.ownBarrierUp && Count(Kind::shield) == 0) {
            if (auto p = Craft(Kind::earth, Kind::earth, PlanKind::CraftShield)) {
                return p;
            }
        }
        if (!t_.clearPaths) {
            // A beginner flings what lies near as often as it pulls something closer.
            if (random_.Range(0.0f, 1.0f) < 0.5f) {
                if (auto p = FlingNear()) {
                    return p;
                }
            }
            if (auto p = Gather()) {
                return p;
            }
            if (auto p = Clear()) {
                return p;
            }
            if (auto p = Dump()) {
                return p;
            }
            return Unjam();
        }
        if (auto p = Clear()) {
            return p;
        }
        if (auto p = Gather()) {
            return p;
        }
        if (auto p = Dump()) {
            return p;
        }
        return Unjam();
    }

  private:
    int Count(Kind kind) const {
        return static_cast<int>(
            std::count_if(v_.elements.begin(), v_.elements.end(),
                          [&](const SeenElement& e) { return e.kind == kind; }));
    }

    int Remaining() const { return std::max(1, v_.health - v_.rivalDamage); }

    // The charge an energy element should hold before it strikes.
    int WantedCharge() const { return t_.craftsEnergy ? std::min(Remaining(), 3) : 2; }

    // A shot of `e` at `target`; `stopShort` is where it meets a target element (0 for a
    // point). A level that looks for clear paths takes only a clear one, except for a strike,
    // which goes by the least blocked way when none is clear.
    std::optional<Plan> Shot(PlanKind kind, const SeenElement& e, host::Vec2 target, float arrive,
                             const std::vector<std::string>& ignore, bool offWalls,
                             float stopShort = 0.0f) {
        const host::Vec2 grab = GrabPoint(v_, e);
        std::optional<Route> route;
        if (t_.clearPaths) {
            const auto best =
                LeastBlockedRoute(v_, e.position, target, e.radius, offWalls, ignore, stopShort);
            const bool strike = kind == PlanKind::Strike || kind == PlanKind::BreakBarrier ||
                                kind == PlanKind::Fling;
            if (best && (best->second == 0 || strike)) {
                route = best->first;
            }
        } else {
            const auto all = RoutesTo(v_, e.position, target, e.radius, false);
            if (!all.empty()) {
                route = all.front();
            }
        }
        if (!route) {
            return std::nullopt;
        }
        Plan p;
        p.kind = kind;
        p.element = e.name;
        p.grab = grab;
        p.velocity = route->direction *
                     LaunchSpeed(std::max(0.0f, route->length - stopShort), arrive, v_.damping);
        // The finger pulls back opposite the launch; near the screen's edge it cannot pull far
        // enough, and a shot that would fall well short is no shot.
        const float share = v_.PullOnScreen(p.grab, p.velocity * (-1.0f / v_.launchFactor));
        if (share < 0.8f) {
            // Too near the edge to pull back far enough: first move it to where there is room.
            return kind == PlanKind::Gather ? std::nullopt : Nudge(e);
        }
        return p;
    }

    // A death or a charged energy element in reach goes at the rival's goal; a raised barrier
    // takes a death first, when the level knows to break it.
    std::optional<Plan> Strike() {
        std::optional<Candidate> best;

        for (const SeenElement& e : v_.elements) {
            if (!Free(e)) {
                continue;
            }
            const bool death = e.kind == Kind::death;
            const bool energy = e.kind == Kind::energy && e.special && e.charge > 0 &&
                                (e.charge >= WantedCharge() || !t_.chargesEnergy);
            if (!death && !energy) {
                continue;
            }
            // A death in the own half while the rival's hand is in it goes now, before the
            // rival takes it: a person's touch reaches the whole screen.
            if (death && !(Raided() && v_.Depth(e.position) > 0.0f) &&
                random_.Range(0.0f, 1.0f) >= t_.attackChance) {
                continue;
            }
            PlanKind kind = PlanKind::Strike;
            host::Vec2 target = v_.rivalGoal;
            if (v_.rivalBarrierUp && t_.breaksBarrier) {
                if (!death) {
                    continue;  // a charged strike waits until a death has broken the barrier
                }
                kind = PlanKind::BreakBarrier;
                target = {v_.rivalBarrier.x,
                          std::clamp(e.position.y, v_.rivalBarrier.y - v_.barrierHalfHeight * 0.6f,
                                     v_.rivalBarrier.y + v_.barrierHalfHeight * 0.6f)};
            }
            auto p = Shot(kind, e, target, kStrikeArrive, {e.name}, true);
            if (!p) {
                continue;
            }
            // Charged energy first (it hurts more), then the element deepest in the own half.
            const float score =
                (energy ? -100.0f * static_cast<float>(e.charge) : 0.0f) - v_.Depth(e.position);
            if (!best || score < best->score) {
                best = Candidate{*p, score};
            }
        }
        if (best) {
            return best->plan;
        }
        return std::nullopt;
    }

    // Something that hurts flies at the own goal, or lies in the middle where the rival
    // reaches it too.
    bool Threatened() const {
        // It sees the whole screen: a strike on its way from anywhere, one in the rival's hand,
        // or one lying where the rival reaches it.
        return std::any_of(v_.elements.begin(), v_.elements.end(), [&](const SeenElement& e) {
            const bool hurts = e.kind == Kind::death || (e.kind == Kind::energy && e.charge > 0);
            const bool coming = e.velocity.x * v_.forward < -1.0f;
            return hurts && (coming || e.heldByRival || v_.Depth(e.position) < 0.0f);
        });
    }

    // The rival holds an element that lies in the own half: its hand is in this side's half.
    bool Raided() const {
        return std::any_of(v_.elements.begin(), v_.elements.end(), [&](const SeenElement& e) {
            return e.heldByRival && v_.Depth(e.position) > 0.0f;
        });
    }

    // An element that hurts in the rival's hand, or flying at the own goal, gets a loose element
    // put in its way: flung to stop in front of the own goal, on the line from the threat.
    // One blocker there is enough.
    std::optional<Plan> Block() {
        const SeenElement* threat = nullptr;
        for (const SeenElement& e : v_.elements) {
            const bool hurts = e.kind == Kind::death || (e.kind == Kind::energy && e.charge > 0);
            const bool coming = e.fired && e.velocity.x * v_.forward < -1.0f;
            if (hurts && (e.heldByRival || coming) &&
                (threat == nullptr || v_.Depth(e.position) > v_.Depth(threat->position))) {
                threat = &e;
            }
        }
        if (threat == nullptr) {
            return std::nullopt;
        }
        const host::Vec2 mouth{v_.ownGoal.x + v_.forward * v_.goalHalfSize.x, v_.ownGoal.y};
        const host::Vec2 toThreat = (threat->position - mouth).Normalized();
        if (toThreat.x * v_.forward <= 0.2f) {
            return std::nullopt;  // beside or behind the goal's face: nothing stands between
        }
        const host::Vec2 spot = mouth + toThreat * kBlockDistance;
        const SeenElement* pick = nullptr;
        for (const SeenElement& e : v_.elements) {
            if (&e == threat || e.kind == Kind::death || e.kind == Kind::shield) {
                continue;
            }
            if (host::Vec2::Distance(e.position, spot) < kBlockDistance * 0.5f) {
                return std::nullopt;  // something stands in the way already
            }
            if (Free(e) && (pick == nullptr || host::Vec2::Distance(e.position, spot) <
                                                   host::Vec2::Distance(pick->position, spot))) {
                pick = &e;
            }
        }
        if (pick == nullptr) {
            return std::nullopt;
        }
        return Shot(PlanKind::Block, *pick, spot, 0.0f, {pick->name, threat->name}, false);
    }

    // A shield into the own goal raises the barrier; ice thrown at it freezes into a wall there.
    std::optional<Plan> RaiseShield(bool threatened) {
        for (const SeenElement& e : v_.elements) {
            if (Free(e) && e.kind == Kind::shield) {
                if (auto p = Shot(PlanKind::Shield, e, v_.ownGoal, kShieldArrive, {e.name}, true)) {
                    return p;
                }
            }
        }
        if (threatened && t_.usesAirAndIce) {
            for (const SeenElement& e : v_.elements) {
                if (Free(e) && e.kind == Kind::ice && !e.special) {
                    const host::Vec2 front{
                        v_.ownGoal.x + v_.forward * (v_.goalHalfSize.x + e.radius + 0.9f),
                        v_.ownGoal.y};
                    if (auto p = Shot(PlanKind::Wall, e, front, 0.0f, {e.name}, false)) {
                        return p;
                    }
                }
            }
            // Air thrown at an incoming strike blows it back the way it came.
            for (const SeenElement& a : v_.elements) {
                if (!Free(a) || a.kind != Kind::air) {
                    continue;
                }
                for (const SeenElement& e : v_.elements) {
                    if ((e.kind == Kind::death || (e.kind == Kind::energy && e.charge > 0)) &&
                        e.fired && e.velocity.x * v_.forward < -1.0f) {
                        const host::Vec2 ahead = e.position + e.velocity * 0.3f;
                        if (auto p = Shot(PlanKind::Blow, a, ahead, kStrikeArrive, {a.name, e.name},
                                          false)) {
                            return p;
                        }
                    }
                }
            }
        }
        return std::nullopt;
    }

    // One element of kind `a` flung into one of kind `b`; the product lands where they meet, so
    // the one deeper in the own half is the one struck.
    std::optional<Plan> Craft(Kind a, Kind b, PlanKind kind) {
        std::optional<Candidate> best;
        for (const SeenElement& x : v_.elements) {
            if (!Free(x) || (x.kind != a && x.kind != b)) {
                continue;
            }
            for (const SeenElement& y : v_.elements) {
                if (&x == &y || !Free(y)) {
                    continue;
                }
                const bool pair = (x.kind == a && y.kind == b) || (x.kind == b && y.kind == a);
                if (!pair || v_.Depth(y.position) < v_.Depth(x.position)) {
                    continue;  // x is flung, y (the deeper one) is struck
                }
                auto p = Shot(kind, x, y.position, kCraftArrive, {x.name, y.name}, false,
                              x.radius + y.radius);
                if (!p) {
                    continue;
                }
                const float score =
                    host::Vec2::Distance(x.position, y.position) - 1.5f * v_.Depth(y.position);
                if (!best || score < best->score) {
                    best = Candidate{*p, score};
                }
            }
        }
        if (best) {
            return best->plan;
        }
        return std::nullopt;
    }

    // A base element flung into an energy element charges it; the shot comes from the side or
    // from behind, so the hit never pushes the energy toward the own goal.
    std::optional<Plan> Charge() {
        for (const SeenElement& e : v_.elements) {
            if (e.kind != Kind::energy || !Free(e) || e.charge >= WantedCharge()) {
                continue;
            }
            std::optional<Candidate> best;
            for (const SeenElement& x : v_.elements) {
                if (!Free(x) || !IsBaseKind(x.kind)) {
                    continue;
                }
                const host::Vec2 d = (e.position - x.position).Normalized();
                if (d.x * v_.forward < -0.3f) {
                    continue;
                }
                auto p = Shot(PlanKind::Charge, x, e.position, kCraftArrive, {x.name, e.name},
                              false, x.radius + e.radius);
                if (!p) {
                    continue;
                }
                // Water first: it is the kind the other recipes need least.
                const float score = host::Vec2::Distance(x.position, e.position) -
                                    (x.kind == Kind::water ? 3.0f : 0.0f);
                if (!best || score < best->score) {
                    best = Candidate{*p, score};
                }
            }
            if (best) {
                return best->plan;
            }
        }
        return std::nullopt;
    }

    // A crowded arena stops the spawner: shit flung into water takes both out of play, and
    // water with earth makes the next shit.
    std::optional<Plan> Clear() {
        if (v_.elements.size() < 10) {
            return std::nullopt;
        }
        for (const SeenElement& shit : v_.elements) {
            if (!Free(shit) || shit.kind != Kind::shit) {
                continue;
            }
            // A spare shield (the own barrier is up already) goes first, then water.
            for (const bool shields : {true, false}) {
                for (const SeenElement& e : v_.elements) {
                    const bool spare =
                        shields ? e.kind == Kind::shield && v_.ownBarrierUp : e.kind == Kind::water;
                    if (Free(e) && spare) {
                        if (auto p = Shot(PlanKind::Clear, shit, e.position, kCraftArrive,
                                          {shit.name, e.name}, false, shit.radius + e.radius)) {
                            return p;
                        }
                    }
                }
            }
        }
        if (Count(Kind::shit) == 0) {
            return Craft(Kind::water, Kind::earth, PlanKind::Clear);
        }
        return std::nullopt;
    }

    // Fire and earth from the middle, where the rival reaches them too, into the own half,
    // where the next craft is out of the rival's reach.
    std::optional<Plan> Gather() {
        for (const SeenElement& e : v_.elements) {
            if (!Free(e) || (e.kind != Kind::fire && e.kind != Kind::earth) ||
                v_.Depth(e.position) > 0.5f) {
                continue;
            }
            const float depth = random_.Range(1.5f, 3.5f);
            const host::Vec2 spot{
                -v_.forward * (ArenaView::kMiddleHalfWidth + depth),
                std::clamp(e.position.y + random_.Range(-1.5f, 1.5f), -3.5f, 3.5f)};
            if (auto p = Shot(PlanKind::Gather, e, spot, 0.0f, {e.name}, false)) {
                return p;
            }
        }
        return std::nullopt;
    }

    // A product it has no use for now goes at the rival's goal, so that it does not clog the
    // arena: the spawner places nothing while the arena is full.
    std::optional<Plan> Dump() {
        const SeenElement* pick = nullptr;
        for (const SeenElement& e : v_.elements) {
            const bool junk = e.kind == Kind::air || e.kind == Kind::shit ||
                              (e.kind == Kind::energy && !t_.chargesEnergy);
            if (Free(e) && junk &&
                (pick == nullptr || v_.Depth(e.position) > v_.Depth(pick->position))) {
                pick = &e;
            }
        }
        if (pick == nullptr) {
            return std::nullopt;
        }
        return Shot(PlanKind::Fling, *pick, v_.rivalGoal, kStrikeArrive, {pick->name}, false);
    }

    // Nothing scores and nothing above applies (a full arena of fire and water spawns no earth,
    // so no death can be made): make room and make something of it. Junk goes into an energy
    // element, which turns it into charge for a later strike; any pair of base elements is
    // crafted, since a craft takes two elements out of the arena for one; failing all that,
    // something is flung across, so that the arena moves and the spawner finds room.
    std::optional<Plan> Unjam() {
        for (const SeenElement& e : v_.elements) {
            if (e.kind != Kind::energy || !Free(e)) {
                continue;
            }
            for (const SeenElement& x : v_.elements) {
                const bool feeds = x.kind == Kind::air || IsBaseKind(x.kind);
                if (&x == &e || !Free(x) || !feeds) {
                    continue;
                }
                if (auto p = Shot(PlanKind::Charge, x, e.position, kCraftArrive, {x.name, e.name},
                                  false, x.radius + e.radius)) {
                    return p;
                }
            }
        }
        // Fire with water first (air, the product nothing else needs), then fire with fire
        // (energy, which takes in what follows), then any pair. With nothing loose in its own
        // reach a player leans over and takes from the rival's half too.
        const bool nothingHere = std::none_of(v_.elements.begin(), v_.elements.end(),
                                              [&](const SeenElement& e) { return Free(e); });
        for (const bool anywhere : {false, true}) {
            if (anywhere && !nothingHere) {
                break;
            }
            anywhere_ = anywhere || everywhere_;
            for (const auto& [a, b] : {std::pair{Kind::fire, Kind::water},
                                       {Kind::fire, Kind::fire},
                                       {Kind::water, Kind::water},
                                       {Kind::earth, Kind::earth},
                                       {Kind::water, Kind::earth},
                                       {Kind::fire, Kind::earth}}) {
                if (auto p = Craft(a, b, PlanKind::Clear)) {
                    anywhere_ = everywhere_;
                    return p;
                }
            }
        }
        anywhere_ = everywhere_;
        const SeenElement* pick = nullptr;
        for (const SeenElement& e : v_.elements) {
            if ((nothingHere ? Loose(e) : Free(e)) &&
                (pick == nullptr || v_.Depth(e.position) > v_.Depth(pick->position))) {
                pick = &e;
            }
        }
        if (pick == nullptr) {
            return std::nullopt;
        }
        Plan p;
        p.kind = PlanKind::Fling;
        p.element = pick->name;
        p.grab = GrabPoint(v_, *pick);
        const host::Vec2 across = (v_.rivalGoal - pick->position).Normalized();
        p.velocity = across * LaunchSpeed(host::Vec2::Distance(pick->position, v_.rivalGoal),
                                          kCraftArrive, v_.damping);
        return p;
    }

    // What a beginner does: takes what lies nearest its own goal and flings it into the
    // nearest base element, to see what comes of it.
    std::optional<Plan> FlingNear() {
        const SeenElement* pick = nullptr;
        for (const SeenElement& e : v_.elements) {
            if (Free(e) && IsBaseKind(e.kind) &&
                (pick == nullptr || v_.Depth(e.position) > v_.Depth(pick->position))) {
                pick = &e;
            }
        }
        if (pick == nullptr) {
            return std::nullopt;
        }
        const SeenElement* partner = nullptr;
        {
            for (const SeenElement& e : v_.elements) {
                if (&e != pick && Free(e) && IsBaseKind(e.kind) &&
                    (partner == nullptr ||
                     host::Vec2::Distance(e.position, pick->position) <
                         host::Vec2::Distance(partner->position, pick->position))) {
                    partner = &e;
                }
            }
        }
        if (partner == nullptr) {
            return std::nullopt;
        }
        return Shot(PlanKind::Fling, *pick, partner->position, kCraftArrive,
                    {pick->name, partner->name}, false, pick->radius + partner->radius);
    }

    // Moves `e` a little toward the middle of the own half, where a finger has room to pull.
    std::optional<Plan> Nudge(const SeenElement& e) {
        const host::Vec2 centre{-v_.forward * (ArenaView::kMiddleHalfWidth + 3.0f), 0.0f};
        const host::Vec2 spot = e.position + (centre - e.position).Normalized() * 2.5f;
        return Shot(PlanKind::Gather, e, spot, 0.0f, {e.name}, false);
    }

    const ArenaView& v_;
    const LevelTuning& t_;
    host::Random& random_;
    const bool everywhere_;  // it reaches over the whole screen for every plan
    bool anywhere_;          // it reaches over the whole screen for the plan it weighs now
};

}  // namespace

std::string PlanName(PlanKind kind) {
    switch (kind) {
        case PlanKind::Strike:
            return "strike";
        case PlanKind::BreakBarrier:
            return "break barrier";
        case PlanKind::Shield:
            return "shield";
        case PlanKind::Wall:
            return "ice wall";
        case PlanKind::Blow:
            return "blow";
        case PlanKind::Block:
            return "block";
        case PlanKind::CraftDeath:
            return "craft death";
        case PlanKind::CraftEnergy:
            return "craft energy";
        case PlanKind::CraftShield:
            return "craft shield";
        case PlanKind::Charge:
            return "charge";
        case PlanKind::Gather:
            return "gather";
        case PlanKind::Clear:
            return "clear";
        case PlanKind::Fling:
            return "fling";
    }
    return "fling";
}

std::optional<Plan> ChoosePlan(const ArenaView& view, const LevelTuning& tuning,
                               host::Random& random, const std::vector<std::string>& avoid,
                               bool everywhere) {
    if (avoid.empty()) {
        return Planner(view, tuning, random, everywhere).Choose();
    }
    // Elements to avoid drop out of sight, except as obstacles: they stay in the way.
    ArenaView seen = view;
    for (SeenElement& e : seen.elements) {
        if (std::find(avoid.begin(), avoid.end(), e.name) != avoid.end()) {
            e.held = true;
        }
    }
    return Planner(seen, tuning, random, everywhere).Choose();
}

}  // namespace cauldron
