/*
 * Hit-tests a point against an object's scaled rectangle, centred on its position; edges count as
 * inside.
 */
#include "host/ui/ui_rect.hpp"

#include <cmath>

#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

bool UiRect::Contains(Vec2 p) const {
    const Vec3 c = GetObject().Position();
    const Vec3 s = GetObject().LossyScale();
    // The absolute scale keeps mirrored objects hittable.
    return std::fabs(p.x - c.x) <= size.x * std::fabs(s.x) * 0.5f &&
           std::fabs(p.y - c.y) <= size.y * std::fabs(s.y) * 0.5f;
}

void UiRect::Describe(TypeDescription<UiRect>& d) {
    d.Field("size", &UiRect::size).Range(0.0, limits::kPixels);
}

}  // namespace host
