#pragma once
// What the computer player sees of the arena, as a person sees the screen: every element where
// it is drawn, both barriers, both goals, the walls and the damage so far. It reads no velocity:
// a player judges motion from where things were a moment ago (`Glance`, `SeeMotion`). Of the
// slingshot it knows only what a player learns by playing (`ArenaView::damping`,
// `launchFactor`). Positions in world units, velocities in units per second.

#include <string>
#include <vector>

#include "host/core/vec.hpp"
#include "shared/opponent_level.hpp"
#include "shared/recipe.hpp"

namespace host {
class Engine;
}

namespace cauldron {

/// One element in sight.
/// A wall hanging from the top wall (a ledge under the controls or the hearts): a shot off the
/// top wall that would meet it bounces off its lower face instead.
struct CeilingLedge {
    float left = 0.0f;   ///< world x of its left side
    float right = 0.0f;  ///< world x of its right side
    float face = 0.0f;   ///< world y of its lower face
};

struct SeenElement {
    std::string name;  ///< its registry name, the handle a plan keeps
    Recipe::Elements kind = Recipe::Elements::none;
    int id = 0;            ///< the object's id, to follow it from glance to glance
    host::Vec2 position;   ///< where it is drawn
    host::Vec2 velocity;   ///< as judged from earlier glances (zero until it has been seen twice)
    float radius = 0.4f;   ///< its drawn size, world units
    bool fired = false;    ///< launched and not yet touched anything (its trail shows)
    bool special = false;  ///< an ice wall, or an energy element that holds charge
    int charge = 0;        ///< charge of an energy element (its label shows)
    bool held = false;     ///< a finger holds it (its band shows)
    bool heldByRival = false;  ///< the band is the rival's colour
};

/// One element as it was drawn in one frame.
struct GlancedElement {
    int id = 0;                ///< the object's id
    host::Vec2 position;       ///< where it was drawn
    bool held = false;         ///< a finger held it (its band showed)
    bool heldByRival = false;  ///< the band was the rival's colour
    bool fired = false;        ///< its trail showed
};

/// What the elements looked like in one frame: what a player remembers of a moment ago.
struct Glance {
    std::vector<GlancedElement> elements;  ///< by object id
};

/// The arena as one side sees it in one frame.
struct ArenaView {
    /// Half-width of the middle band around x = 0 that both players reach, world units (the
    /// band elements spawn in).
    static constexpr float kMiddleHalfWidth = 2.0f;
    /// A finger stays this far inside the screen's edge, world units.
    static constexpr float kFingerMargin = 0.15f;

    Side side = Side::player2;
    float forward = -1.0f;                ///< +1 when the rival's goal lies toward +x, else -1
    std::vector<SeenElement> elements;    ///< every element on the screen
    host::Vec2 ownGoal;                   ///< centre of the own goal
    host::Vec2 rivalGoal;                 ///< centre of the rival's goal
    host::Vec2 goalHalfSize{0.7f, 1.2f};  ///< half width and height of a goal's collider
    host::Vec2 rivalBarrier;              ///< centre of the rival's barrier
    host::Vec2 ownBarrier;                ///< centre of the own barrier
    float barrierHalfHeight = 1.9f;       ///< half height of a barrier's collider
    bool ownBarrierUp = false;
    bool rivalBarrierUp = false;
    int ownDamage = 0;
    int rivalDamage = 0;
    int health = 5;                    ///< damage at which a side loses
    float wallTop = 5.0f;              ///< inner face of the top wall, world y
    float wallBottom = -5.0f;          ///< inner face of the bottom wall, world y
    std::vector<CeilingLedge> ledges;  ///< walls hanging from the top wall, in scene order
    /// How fast a flung element slows, per second: the feel a player gets in the first shots,
    /// not the arena's setting.
    float damping = 0.9f;
    float grabRadius = 0.7f;    ///< a touch takes an element about this close (as drawn)
    float launchFactor = 6.0f;  ///< launch speed per unit of pull, 1/s, as learned by playing
    host::Vec2 screenMin{-9.6f, -5.4f};  ///< lower left corner of the screen, world units
    host::Vec2 screenMax{9.6f, 5.4f};    ///< upper right corner of the screen, world units

    /// Share (0–1) of the pull `pull` from `anchor` that keeps a finger on the screen,
    /// `kFingerMargin` inside its edge.
    float PullOnScreen(host::Vec2 anchor, host::Vec2 pull) const;

    /// True when world point `p` lies in this side's reach (own half and the middle).
    bool InReach(host::Vec2 p) const { return p.x * forward <= kMiddleHalfWidth; }
    /// How deep `p` lies in the own half: 0 at the middle's edge toward the own side, growing
    /// toward the own goal.
    float Depth(host::Vec2 p) const { return -p.x * forward - kMiddleHalfWidth; }
};

/// Looks at the arena of `engine` for `side`; an arena without a registry gives an empty view.
/// Velocities are zero: `SeeMotion` judges them.
ArenaView LookAtArena(host::Engine& engine, Side side);
/// Every element as drawn now, the bands as `side` tells them apart.
Glance GlanceAt(Side side);
/// `view` as it looked at `then` (positions, bands and trails from that glance; elements it did
/// not show yet are left out, as not noticed), with each velocity judged from `before` to
/// `then`, `seconds` apart.
ArenaView SeeMotion(const ArenaView& view, const Glance& then, const Glance& before, float seconds);

}  // namespace cauldron
