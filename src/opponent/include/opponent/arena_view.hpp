#pragma once
// What the computer player sees of the arena, as a person sees the screen: the elements in its
// own half and the middle (the rest is out of its reach and out of its mind), both barriers,
// both goals and the damage so far. Positions in world units, velocities in units per second.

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
struct SeenElement {
    std::string name;  ///< its registry name, the handle a plan keeps
    Recipe::Elements kind = Recipe::Elements::none;
    host::Vec2 position;
    host::Vec2 velocity;
    float radius = 0.4f;   ///< collider radius as scaled, world units
    bool fired = false;    ///< launched and not yet touched anything
    bool special = false;  ///< an ice wall, or an energy element that holds charge
    int charge = 0;        ///< charge of an energy element
    bool held = false;     ///< a finger holds it (its band shows)
    int order = 0;         ///< place in the registry: a touch takes the earliest in reach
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
    std::vector<SeenElement> elements;    ///< in reach, registry order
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
    int health = 5;                      ///< damage at which a side loses
    float wallTop = 5.0f;                ///< inner face of the top wall, world y
    float wallBottom = -5.0f;            ///< inner face of the bottom wall, world y
    float damping = 0.9f;                ///< elements' linear damping per second
    float grabRadius = 0.7f;             ///< a touch takes an element this close, world units
    float launchFactor = 6.0f;           ///< launch speed per unit of pull, 1/s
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
ArenaView LookAtArena(host::Engine& engine, Side side);

}  // namespace cauldron
