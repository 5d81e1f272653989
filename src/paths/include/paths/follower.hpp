#pragma once
// The game's opening: builds a random winding path, puts two objects at its ends and moves them
// towards each other along the sampled points, each eating the points it reaches. When fewer
// than four points are left the second object disappears, the first leaves in a straight line
// and the menu loads.

#include <cstddef>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "paths/path.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron::paths {

class Follower : public host::Component {
  public:
    /// Build index of the scene loaded once the travel is over (the menu).
    static constexpr int kMenuScene = 0;
    /// A target this close (world units) or closer counts as reached.
    static constexpr float kReachDistance = 0.01f;
    /// Fewer sampled points than this left end the travel.
    static constexpr std::size_t kEndPoints = 4;
    /// Seconds each debug line lasts.
    static constexpr float kDebugLineSeconds = 0.01f;

    /// Makes the random path, samples it and puts the two objects at its ends; without both
    /// objects it logs why and does nothing else.
    void Start() override;
    /// The frame step: both objects approach their targets, or the first leaves and the menu
    /// loads once the travel is over (at once when there is no path or no object to move).
    void Update() override;
    /// Ends the opening at once and loads the menu (a tap anywhere on the opening's screen).
    void Skip();
    /// Draws the remaining `points` in blue and the links to both objects in green, as debug
    /// lines of `kDebugLineSeconds`.
    void DrawLine(const std::vector<host::Vec2>& points);

    /// The sampled points still to be reached, in path order.
    const std::vector<host::Vec2>& Points() const { return points; }
    /// The direction of the final straight run (unit length, or zero).
    host::Vec2 Direction() const { return direction; }
    /// True once the travel along the path is over.
    bool Finished() const { return finished; }

    static void Describe(host::TypeDescription<Follower>& d);

  private:
    std::vector<host::Vec2> RandomPoints() const;
    void EndTravel();
    void Leave();

    host::Ref<host::Object> object1;  ///< starts at the path's start and moves forwards
    host::Ref<host::Object> object2;  ///< starts at the path's end and moves backwards
    float straigthSpeed = 0.0f;       ///< speed of the final straight run, world units/s
    host::Vec2 direction;             ///< direction of the final straight run
    float pathSpeed = 0.0f;           ///< speed along the path, world units/s
    bool finished = false;            ///< true once the travel is over
    float timeInterval = 0.01f;       ///< parameter step for sampling the path
    float spacing = 1.0f;             ///< distance between sampled points, world units
    Path path;                        ///< the random path; a fresh one has no segments
    std::vector<host::Vec2> points;   ///< sampled points still to be reached
};

}  // namespace cauldron::paths
