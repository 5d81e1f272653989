/*
 * Writes a log line whenever its object begins a collision, naming both objects. The place is the
 * position of this object's centre, not the point where the shapes touch.
 */
#include "host/physics/contact_log.hpp"

#include <cstdio>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

void ContactLog::OnCollisionEnter2D(Object& other) {
    const Vec3 p = GetObject().Position();
    char where[64];
    std::snprintf(where, sizeof where, " at (%.3f, %.3f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    GetEngine().Log().Log(GetObject().name + " hit " + other.name + where);
}

void ContactLog::Describe(TypeDescription<ContactLog>&) {}

}  // namespace host
