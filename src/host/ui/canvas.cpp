/*
 * Registers the canvas's sorting order in a range symmetric about zero.
 */
#include "host/ui/canvas.hpp"

#include "host/scene/type_registry.hpp"

namespace host {

void Canvas::Describe(TypeDescription<Canvas>& d) {
    d.Field("sortingOrder", &Canvas::sortingOrder).Range(-limits::kOrder, limits::kOrder);
}

}  // namespace host
