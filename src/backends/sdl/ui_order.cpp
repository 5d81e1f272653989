/*
 * Flattens the active canvases into one list in draw order and answers pointer queries from that
 * same list, so what is hit agrees with what is drawn on top. Canvases are sorted first, then each
 * tree is walked parent before children. Hit testing reads the list backwards and passes the
 * object it finds up the hierarchy to the one that handles the pointer.
 */
#include "backends/sdl/ui_order.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"

namespace backends::sdl {

namespace {

void AddShown(host::Object& object, std::span<const host::Object* const> alsoShown,
              std::vector<host::Object*>& out) {
    // An inactive object ends the walk for its whole subtree, so a child listed in `alsoShown` is
    // reached only if each ancestor below the canvas is active or listed too.
    if (!object.ActiveSelf() &&
        std::find(alsoShown.begin(), alsoShown.end(), &object) == alsoShown.end()) {
        return;
    }
    out.push_back(&object);
    for (host::Object* child : object.Children()) {
        AddShown(*child, alsoShown, out);
    }
}

// An image counts only while enabled, but a control counts whatever its enabled flag; a text label
// alone lets the pointer through.
bool TakesPointer(const host::Object& o) {
    if (o.GetComponent<host::UiRect>() == nullptr) {
        return false;
    }
    const auto* image = o.GetComponent<host::Image>();
    return (image != nullptr && image->enabled) || o.GetComponent<host::Button>() != nullptr ||
           o.GetComponent<host::Slider>() != nullptr ||
           o.GetComponent<host::InputField>() != nullptr;
}

}  // namespace

// The test includes `object` itself, which is why the search for outermost canvases starts from
// the parent.
bool IsUnderCanvas(const host::Object& object) {
    for (const host::Object* o = &object; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<host::Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

std::vector<host::Object*> UiObjectsInDrawOrder(const host::Engine& engine,
                                                std::span<const host::Object* const> alsoShown) {
    std::vector<host::Object*> canvases;
    for (host::Object* o : engine.Objects()) {
        // A canvas inside another canvas is drawn as part of the outer one.
        if (o->GetComponent<host::Canvas>() != nullptr && o->ActiveInHierarchy() &&
            (o->Parent() == nullptr || !IsUnderCanvas(*o->Parent()))) {
            canvases.push_back(o);
        }
    }
    // Stable, so canvases of equal order keep the engine's order: orders 1, 0, 1 become 0, then
    // the first 1, then the second.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const host::Object* a, const host::Object* b) {
                         return a->GetComponent<host::Canvas>()->sortingOrder <
                                b->GetComponent<host::Canvas>()->sortingOrder;
                     });
    std::vector<host::Object*> out;
    for (host::Object* canvas : canvases) {
        AddShown(*canvas, alsoShown, out);
    }
    return out;
}

void UiRectOf(const host::Object& object, host::Vec2& centre, host::Vec2& size) {
    centre = object.Position().XY();
    const host::Vec3 scale = object.LossyScale();
    const auto* rect = object.GetComponent<host::UiRect>();
    // Without a UiRect the size falls back to 600 by 120; a scale of (-0.5, 2) then gives 300 by
    // 240, as mirroring must not make a size negative.
    const host::Vec2 base = rect != nullptr ? rect->size : host::Vec2{600.0f, 120.0f};
    size = {base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
}

host::Object* UiObjectAt(const host::Engine& engine, host::Vec2 p) {
    const std::vector<host::Object*> order = UiObjectsInDrawOrder(engine);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        host::Object* o = *it;
        // `TakesPointer` must come first: it rejects objects without a UiRect, which the second
        // test dereferences.
        if (TakesPointer(*o) && o->GetComponent<host::UiRect>()->Contains(p)) {
            return PointerHandlerFor(*o);
        }
    }
    return nullptr;
}

host::Object* PointerHandlerFor(host::Object& hit) {
    // A fill image or an icon drawn over a control is part of it: the pointer's events go to
    // the nearest object up the hierarchy that does something with them, a control or any
    // component beyond the plain look (a script such as a hold-to-leave button).
    for (host::Object* o = &hit; o != nullptr && o->GetComponent<host::Canvas>() == nullptr;
         o = o->Parent()) {
        for (const auto& c : o->Components()) {
            const host::Component* k = c.get();
            if (dynamic_cast<const host::UiRect*>(k) == nullptr &&
                dynamic_cast<const host::Image*>(k) == nullptr &&
                dynamic_cast<const host::TextLabel*>(k) == nullptr) {
                return o;
            }
        }
    }
    // Reached when only plain looks lie below the canvas, or when `hit` is itself a canvas; the
    // result is never null.
    return &hit;
}

}  // namespace backends::sdl
