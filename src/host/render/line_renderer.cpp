/*
 * Holds the point lists behind two kinds of drawn line and declares their scene-file fields.
 * LineRenderer keeps points set by index, while TrailRenderer records its object's position on
 * each Update and lets old points run out.
 */
#include "host/render/line_renderer.hpp"

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/trail_renderer.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

// A negative index is ignored. Setting index 5 in a list of two grows it to six, and points 2 to 4
// hold default positions until they are set.
void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0) {
        return;
    }
    if (static_cast<std::size_t>(index) >= positions.size()) {
        positions.resize(static_cast<std::size_t>(index) + 1);
    }
    positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Describe(TypeDescription<LineRenderer>& d) {
    d.Field("positions", &LineRenderer::positions);
    d.Field("startWidth", &LineRenderer::startWidth).Range(0.0, limits::kSize);
    d.Field("endWidth", &LineRenderer::endWidth).Range(0.0, limits::kSize);
    d.Field("numCapVertices", &LineRenderer::numCapVertices).Range(0, 90);
    d.Field("startColor", &LineRenderer::startColor);
    d.Field("endColor", &LineRenderer::endColor);
    d.Field("sortingOrder", &LineRenderer::sortingOrder).Range(-limits::kOrder, limits::kOrder);
    d.Field("enabled", &LineRenderer::enabled);
}

void TrailRenderer::Update() {
    const double now = GetEngine().Time();
    // A trail shown again after a pause starts afresh instead of joining its old points.
    if (!points_.empty() && now - points_.back().time > 0.05) {
        points_.clear();
    }
    points_.push_back({GetObject().Position(), now});
    // Points are added in time order, so the oldest are at the front and the loop can stop at the
    // first one young enough. Even with a time of 0 the point just added stays, because its time
    // equals now and is not below it.
    while (!points_.empty() && points_.front().time < now - static_cast<double>(time)) {
        points_.pop_front();
    }
}

void TrailRenderer::Describe(TypeDescription<TrailRenderer>& d) {
    d.Field("time", &TrailRenderer::time).Range(0.0, 60.0);
    d.Field("startWidth", &TrailRenderer::startWidth).Range(0.0, limits::kSize);
    d.Field("endWidth", &TrailRenderer::endWidth).Range(0.0, limits::kSize);
    d.Field("color", &TrailRenderer::color);
    d.Field("sortingOrder", &TrailRenderer::sortingOrder).Range(-limits::kOrder, limits::kOrder);
    d.Field("enabled", &TrailRenderer::enabled);
}

}  // namespace host
