#include "paths/path.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "host/scene/type_registry.hpp"
#include "paths/bezier.hpp"

namespace cauldron::paths {

using host::Vec2;

namespace {

// The next sampling parameter. Once t is so large that adding the step no longer changes it in
// float, the segment would be sampled forever; jumping just past 1 ends it at its end anchor.
float NextParameter(const float t, const float step) {
    const float next = t + step;
    return next > t ? next : std::nextafter(1.0f, 2.0f);
}

Vec2 CurveAt(const Segment& segment, const float t) {
    return Bezier::CubicCurve(segment.p0.anchor, segment.p0.control, segment.p1.control,
                              segment.p1.anchor, t);
}

}  // namespace

void Path::SetSegments(const std::vector<Vec2>& points) {
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        segments.emplace_back(Point(points[i], Vec2{}), Point(points[i + 1], Vec2{}));
    }

    // At every inner anchor both controls lie on the line through the anchor that bisects the
    // directions to its neighbours, so the path stays smooth across segments. Each control's
    // length is half the distance to the anchor on the far side.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const Vec2 anchor = segments[i].p0.anchor;
        const std::optional<std::size_t> prev = PreviousSegment(segments[i]);
        Vec2 direction{};
        float toPrevious = 0.0f;
        float toNext = 0.0f;
        if (prev) {
            const Vec2 offset = segments[*prev].p0.anchor - anchor;
            direction = direction - offset.Normalized();
            toPrevious = offset.Magnitude();
        }
        const Vec2 offset = segments[i].p1.anchor - anchor;
        direction = direction + offset.Normalized();
        toNext = -offset.Magnitude();
        direction = direction.Normalized();
        segments[i].p0.control = anchor + direction * toPrevious * 0.5f;
        // A segment appended to a chain that does not end at its start has no control before it.
        if (prev) {
            segments[*prev].p1.control = anchor + direction * toNext * 0.5f;
        }
    }

    // The two ends have only one neighbour: their controls sit halfway to the inner control.
    Segment& first = segments.front();
    first.p0.control = (first.p0.anchor + first.p1.control) * 0.5f;
    Segment& last = segments.back();
    last.p1.control = (last.p1.anchor + last.p0.control) * 0.5f;
}

std::vector<Vec2> Path::CalculateEvenlySpacedPoints(const float spacing,
                                                    const float timeInverval) const {
    std::vector<Vec2> result;
    if (segments.empty()) {
        return result;
    }
    result.push_back(segments.front().p0.anchor);
    // Negated so that NaN counts as unusable too; with such a spacing or step nothing advances.
    if (!(spacing > 0.0f) || !(timeInverval > 0.0f)) {
        return result;
    }

    Vec2 previous = segments.front().p0.anchor;
    float carried = 0.0f;
    for (const Segment& segment : segments) {
        float t = 0.0f;
        do {
            t = NextParameter(t, timeInverval);
            const Vec2 current = CurveAt(segment, t);
            carried = carried + Vec2::Distance(previous, current);
            while (carried >= spacing) {
                const float rest = carried - spacing;
                // A spacing below the float resolution of the carried distance would place the
                // same point forever; stop placing points instead.
                if (rest == carried) {
                    break;
                }
                carried = rest;
                const Vec2 placed = current + (previous - current).Normalized() * carried;
                result.push_back(placed);
                previous = placed;
            }
            previous = current;
        } while (t <= 1.0f);
    }
    return result;
}

Vec2 Path::GetPointOnBezier(const std::int32_t segmentsIndex, const float t) const {
    if (segmentsIndex < 0 || static_cast<std::size_t>(segmentsIndex) >= segments.size()) {
        throw std::out_of_range("path segment index " + std::to_string(segmentsIndex) +
                                " outside a path of " + std::to_string(segments.size()) +
                                " segments");
    }
    return CurveAt(segments[static_cast<std::size_t>(segmentsIndex)], t);
}

std::optional<std::size_t> Path::PreviousSegment(const Segment& currentSegment) const {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (Vec2::Equals(segments[i].p1.anchor, currentSegment.p0.anchor)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> Path::NextSegment(const Segment& currentSegment) const {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (Vec2::Equals(segments[i].p0.anchor, currentSegment.p1.anchor)) {
            return i;
        }
    }
    return std::nullopt;
}

void Path::Describe(host::TypeDescription<Path>& d) {
    d.Field("segments", &Path::segments);
}

}  // namespace cauldron::paths
