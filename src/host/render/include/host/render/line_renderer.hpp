#pragma once
// A line through world points with a width that runs from `startWidth` to `endWidth`.

#include <vector>

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

namespace host {

template <class C>
class TypeDescription;

class LineRenderer : public Component {
  public:
    std::vector<Vec3> positions{Vec3{}, Vec3{}};  ///< world points, in order
    float startWidth = 0.1f;                      ///< world units at the first point
    float endWidth = 0.1f;                        ///< world units at the last point
    int numCapVertices = 0;                       ///< roundness of the line's ends (0 = square)
    Color startColor;                             ///< colour at the first point
    Color endColor;                               ///< colour at the last point
    int sortingOrder = 0;                         ///< larger values are drawn on top

    /// Sets point `index` (grows the list when needed).
    void SetPosition(int index, Vec3 position);

    static void Describe(TypeDescription<LineRenderer>& d);
};

}  // namespace host
