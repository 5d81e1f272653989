#pragma once
// The order in which user-interface objects are drawn, which is also the order in which the
// pointer finds them (the last drawn is on top): canvases by sorting order, then each canvas's
// shown objects depth first, parents before their children.

#include <span>
#include <vector>

#include "host/core/vec.hpp"

namespace host {
class Engine;
class Object;
}  // namespace host

namespace backends::sdl {

/// Every shown object under a canvas (the canvases included), in drawing order; the objects of
/// `alsoShown` count as shown themselves though they are not (their own children as they are).
std::vector<host::Object*> UiObjectsInDrawOrder(
    const host::Engine& engine, std::span<const host::Object* const> alsoShown = {});
/// True when `object` or one of its ancestors carries a canvas.
bool IsUnderCanvas(const host::Object& object);
/// The object that takes the pointer's events at canvas point `p`: the handler (see below) of
/// the topmost shown UI object there with a rectangle and an image, button, slider or input
/// field; null when there is none.
host::Object* UiObjectAt(const host::Engine& engine, host::Vec2 p);
/// The nearest object from `hit` up to its canvas that carries more than a rectangle, image
/// and label (a control or a script); `hit` itself when none does.
host::Object* PointerHandlerFor(host::Object& hit);
/// Centre and size of `object`'s rectangle in canvas pixels (a default box when it has none).
void UiRectOf(const host::Object& object, host::Vec2& centre, host::Vec2& size);

}  // namespace backends::sdl
