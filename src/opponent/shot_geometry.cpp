#include "opponent/shot_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace cauldron {

namespace {

// Distance from point p to the segment a-b.
float SegmentDistance(host::Vec2 p, host::Vec2 a, host::Vec2 b) {
    const host::Vec2 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    float t = len2 > 0.0f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return host::Vec2::Distance(p, a + ab * t);
}

// The way off a horizontal wall whose face the element's centre meets at height `w`: after
// the bounce the vertical speed shrinks by the wall's bounciness, so the rise to the wall and
// the fall from it share the horizontal run in that proportion.
std::optional<Route> OffWall(host::Vec2 from, host::Vec2 to, float w) {
    const float up = std::fabs(w - from.y);
    const float down = std::fabs(w - to.y) / kWallBounce;
    const float dx = to.x - from.x;
    if (up + down < 0.01f || std::fabs(dx) < 0.01f) {
        return std::nullopt;
    }
    const float sign = w > from.y ? 1.0f : -1.0f;
    const host::Vec2 direction = host::Vec2{dx, sign * (up + down)}.Normalized();
    const float run1 = dx * up / (up + down);
    const host::Vec2 bounce{from.x + run1, w};
    Route r;
    r.direction = direction;
    r.length = host::Vec2::Distance(from, bounce) + host::Vec2::Distance(bounce, to);
    r.offWall = true;
    r.wallY = w;
    return r;
}

// The way off the top wall, or off the lower face of a ledge hanging from it where the bounce
// would meet one; none where it would meet a ledge's corner, whose bounce cannot be aimed.
std::optional<Route> OffTop(const ArenaView& view, host::Vec2 from, host::Vec2 to, float radius) {
    std::optional<Route> r = OffWall(from, to, view.wallTop - radius);
    const auto bounceX = [&](const Route& route) {
        return from.x + route.direction.x * (route.wallY - from.y) / route.direction.y;
    };
    for (const CeilingLedge& ledge : view.ledges) {
        if (!r) {
            return r;
        }
        const float x = bounceX(*r);
        if (x < ledge.left - radius || x > ledge.right + radius) {
            continue;
        }
        const float w = ledge.face - radius;
        if (from.y >= w || to.y >= w) {
            return std::nullopt;
        }
        r = OffWall(from, to, w);
        if (r && (bounceX(*r) < ledge.left || bounceX(*r) > ledge.right)) {
            return std::nullopt;
        }
    }
    return r;
}

}  // namespace

float LaunchSpeed(float length, float arrive, float damping) {
    // Damping takes speed × damping per unit travelled, so the speed falls linearly with the
    // distance covered.
    return damping * length + arrive;
}

std::vector<Route> RoutesTo(const ArenaView& view, host::Vec2 from, host::Vec2 to, float radius,
                            bool offWalls) {
    std::vector<Route> routes;
    const host::Vec2 d = to - from;
    if (d.Magnitude() > host::kVecEpsilon) {
        routes.push_back({d.Normalized(), d.Magnitude(), false});
    }
    if (offWalls) {
        if (auto r = OffTop(view, from, to, radius)) {
            routes.push_back(*r);
        }
        if (auto r = OffWall(from, to, view.wallBottom + radius)) {
            routes.push_back(*r);
        }
    }
    return routes;
}

int Blockers(const ArenaView& view, host::Vec2 from, const Route& route, float radius,
             const std::vector<std::string>& ignore, float stopShort) {
    // A wall route is checked as its two legs: up to the wall, then on from there.
    std::vector<std::pair<host::Vec2, host::Vec2>> legs;
    const float length = std::max(0.0f, route.length - stopShort);
    if (!route.offWall) {
        legs.emplace_back(from, from + route.direction * length);
    } else {
        const float w = route.wallY;
        const float t =
            std::fabs(route.direction.y) > 1e-4f ? (w - from.y) / route.direction.y : 0.0f;
        const host::Vec2 bounce = from + route.direction * std::min(t, length);
        const host::Vec2 after{route.direction.x, -route.direction.y * kWallBounce};
        legs.emplace_back(from, bounce);
        legs.emplace_back(bounce, bounce + after.Normalized() * std::max(0.0f, length - t));
    }
    int n = 0;
    for (const SeenElement& e : view.elements) {
        if (std::find(ignore.begin(), ignore.end(), e.name) != ignore.end()) {
            continue;
        }
        for (const auto& [a, b] : legs) {
            if (SegmentDistance(e.position, a, b) < radius + e.radius + 0.05f) {
                ++n;
                break;
            }
        }
    }
    return n;
}

std::optional<std::pair<Route, int>> LeastBlockedRoute(const ArenaView& view, host::Vec2 from,
                                                       host::Vec2 to, float radius, bool offWalls,
                                                       const std::vector<std::string>& ignore,
                                                       float stopShort) {
    std::optional<std::pair<Route, int>> best;
    for (const Route& r : RoutesTo(view, from, to, radius, offWalls)) {
        const int n = Blockers(view, from, r, radius, ignore, stopShort);
        if (!best || n < best->second) {
            best = std::pair{r, n};
        }
        if (n == 0) {
            break;
        }
    }
    return best;
}

}  // namespace cauldron
