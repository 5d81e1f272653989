#pragma once
// The rectangle of a UI object: centred on the object's position, in canvas pixels. Images and
// labels fill it, and taps and clicks hit inside it.

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

namespace host {

template <class C>
class TypeDescription;

class UiRect : public Component {
  public:
    Vec2 size{100.0f, 100.0f};  ///< width and height, canvas pixels
    /// True when canvas point `p` lies inside the rectangle.
    bool Contains(Vec2 p) const;
    static void Describe(TypeDescription<UiRect>& d);
};

}  // namespace host
