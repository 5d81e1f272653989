#pragma once
// A fading trail behind a moving object: the object's recent positions while enabled.

#include <deque>

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

namespace host {

template <class C>
class TypeDescription;

class TrailRenderer : public Component {
  public:
    float time = 0.4f;        ///< seconds a trail point lasts
    float startWidth = 0.2f;  ///< world units at the object
    float endWidth = 0.0f;    ///< world units at the oldest point
    Color color;              ///< colour at the object, fading to transparent
    int sortingOrder = 0;     ///< larger values are drawn on top

    /// One recorded point of the trail.
    struct Point {
        Vec3 position;
        double time = 0.0;  ///< game seconds when recorded
    };
    /// Records the object's position and drops points older than `time`.
    void Update() override;
    /// The recorded points, oldest first; cleared while the trail is hidden.
    const std::deque<Point>& Points() const { return points_; }
    /// Drops every recorded point.
    void Clear() { points_.clear(); }

    static void Describe(TypeDescription<TrailRenderer>& d);

  private:
    std::deque<Point> points_;
};

}  // namespace host
