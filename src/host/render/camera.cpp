/*
 * Converts between screen pixels and world units for an orthographic view, and picks the camera a
 * scene is seen through. The conversions share one scale, the screen height over twice
 * orthographicSize, and read the screen size and the object's position afresh on each call.
 */
#include "host/render/camera.hpp"

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

// With size 5 on a 1920 by 1080 screen the height is 10 units and the width about 17.8.
Vec2 Camera::ViewSize() const {
    const Vec2 screen = GetEngine().ScreenSize();
    const float height = orthographicSize * 2.0f;
    return {height * screen.x / screen.y, height};
}

// At size 5 and 1080 pixels of height a unit is 108 pixels, so a point 108 pixels right of the
// centre lands one unit right of the camera.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 size = GetEngine().ScreenSize();
    const float unitsPerPixel = orthographicSize * 2.0f / size.y;
    const Vec3 c = GetObject().Position();
    return {c.x + (screen.x - size.x * 0.5f) * unitsPerPixel,
            c.y + (screen.y - size.y * 0.5f) * unitsPerPixel, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 size = GetEngine().ScreenSize();
    const float pixelsPerUnit = size.y / (orthographicSize * 2.0f);
    const Vec3 c = GetObject().Position();
    return {(world.x - c.x) * pixelsPerUnit + size.x * 0.5f,
            (world.y - c.y) * pixelsPerUnit + size.y * 0.5f, world.z};
}

Camera* Camera::Main(const Engine& engine) {
    // Asked for every touch a script plays and by overlays every frame: a walk that stops at
    // the main camera, which a scene usually lists first, and copies nothing.
    Camera* main = nullptr;
    Camera* first = nullptr;
    // Returning true goes on to the next object and false ends the walk.
    engine.VisitObjects([&](Object& o) {
        if (o.IsDestroyRequested() || !o.ActiveInHierarchy()) {
            return true;
        }
        if (auto* cam = o.GetComponent<Camera>()) {
            if (o.tag == "MainCamera") {
                main = cam;
                return false;
            }
            if (first == nullptr) {
                first = cam;
            }
        }
        return true;
    });
    return main != nullptr ? main : first;
}

void Camera::Describe(TypeDescription<Camera>& d) {
    // WorldToScreenPoint divides by this value, so zero must not come in from a scene.
    d.Field("orthographicSize", &Camera::orthographicSize).Positive(limits::kSize);
    d.Field("background", &Camera::background);
}

}  // namespace host
