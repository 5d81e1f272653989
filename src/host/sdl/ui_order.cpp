#include "host/sdl/ui_order.hpp"

#include <algorithm>
#include <cmath>

#include "host/button.hpp"
#include "host/canvas.hpp"
#include "host/engine.hpp"
#include "host/image.hpp"
#include "host/input_field.hpp"
#include "host/object.hpp"
#include "host/slider.hpp"
#include "host/text_label.hpp"

namespace host::sdl {

namespace {

void AddShown(Object& object, std::vector<Object*>& out) {
    if (!object.ActiveSelf()) {
        return;
    }
    out.push_back(&object);
    for (Object* child : object.Children()) {
        AddShown(*child, out);
    }
}

bool TakesPointer(const Object& o) {
    if (o.GetComponent<UiRect>() == nullptr) {
        return false;
    }
    const auto* image = o.GetComponent<Image>();
    return (image != nullptr && image->enabled) || o.GetComponent<Button>() != nullptr ||
           o.GetComponent<Slider>() != nullptr || o.GetComponent<InputField>() != nullptr;
}

}  // namespace

bool IsUnderCanvas(const Object& object) {
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

std::vector<Object*> UiObjectsInDrawOrder(const Engine& engine) {
    std::vector<Object*> canvases;
    for (Object* o : engine.Objects()) {
        // A canvas inside another canvas is drawn as part of the outer one.
        if (o->GetComponent<Canvas>() != nullptr && o->ActiveInHierarchy() &&
            (o->Parent() == nullptr || !IsUnderCanvas(*o->Parent()))) {
            canvases.push_back(o);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Object* a, const Object* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    std::vector<Object*> out;
    for (Object* canvas : canvases) {
        AddShown(*canvas, out);
    }
    return out;
}

void UiRectOf(const Object& object, Vec2& centre, Vec2& size) {
    centre = object.Position().XY();
    const Vec3 scale = object.LossyScale();
    const auto* rect = object.GetComponent<UiRect>();
    const Vec2 base = rect != nullptr ? rect->size : Vec2{600.0f, 120.0f};
    size = {base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
}

Object* UiObjectAt(const Engine& engine, Vec2 p) {
    const std::vector<Object*> order = UiObjectsInDrawOrder(engine);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Object* o = *it;
        if (TakesPointer(*o) && o->GetComponent<UiRect>()->Contains(p)) {
            return PointerHandlerFor(*o);
        }
    }
    return nullptr;
}

Object* PointerHandlerFor(Object& hit) {
    // A fill image or an icon drawn over a control is part of it: the pointer's events go to
    // the nearest object up the hierarchy that does something with them, a control or any
    // component beyond the plain look (a script such as a hold-to-leave button).
    for (Object* o = &hit; o != nullptr && o->GetComponent<Canvas>() == nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            const Component* k = c.get();
            if (dynamic_cast<const UiRect*>(k) == nullptr &&
                dynamic_cast<const Image*>(k) == nullptr &&
                dynamic_cast<const TextLabel*>(k) == nullptr) {
                return o;
            }
        }
    }
    return &hit;
}

}  // namespace host::sdl
