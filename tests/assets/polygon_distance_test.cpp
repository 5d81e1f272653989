// The polygon's grid gives the very distance a walk over every edge gives, to the bit, at every
// pixel in and around the polygon (inside, on the outline, far outside the grid), for outlines
// that are round, spiky, thin, degenerate or wound either way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "assets/polygon_distance.hpp"

namespace {

using host::Vec2;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Every edge at every point, the even-odd rule by a ray to the right.
float EveryEdge(const std::vector<Vec2>& pts, Vec2 p) {
    const std::size_t n = pts.size();
    if (n < 3) {
        return std::numeric_limits<float>::max();
    }
    float best = Dot(p - pts[0], p - pts[0]);
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = pts[j] - pts[i];
        const Vec2 w = p - pts[i];
        const float len2 = Dot(e, e);
        const float t = len2 > 0.0f ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
        const Vec2 b = w - e * t;
        best = std::min(best, Dot(b, b));
        const bool c0 = p.y >= pts[i].y;
        const bool c1 = p.y < pts[j].y;
        const bool c2 = e.x * w.y > e.y * w.x;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) {
            inside = !inside;
        }
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

std::vector<Vec2> Heart() {
    std::vector<Vec2> out;
    for (int i = 0; i < 120; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / 120.0f;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) -
                        2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        out.push_back({96.0f + 5.3f * x, 90.0f - 5.3f * y});
    }
    return out;
}

std::vector<Vec2> Star(int spikes, Vec2 centre, float outer, float inner) {
    std::vector<Vec2> out;
    for (int i = 0; i < 2 * spikes; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(spikes);
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return out;
}

struct Case {
    std::string name;
    std::vector<Vec2> points;
};

TEST(PolygonDistance, EqualsTheWalkOverEveryEdgeAtEveryPixel) {
    std::vector<Vec2> reversed = Heart();
    std::reverse(reversed.begin(), reversed.end());
    const std::vector<Case> cases{
        {"heart of 120 corners", Heart()},
        {"heart wound the other way", reversed},
        {"concave star", Star(7, {40.5f, 37.25f}, 30.0f, 9.0f)},
        {"square on pixel centres",
         {{10.5f, 10.5f}, {50.5f, 10.5f}, {50.5f, 50.5f}, {10.5f, 50.5f}}},
        {"sliver", {{2.0f, 30.0f}, {120.0f, 31.0f}, {2.0f, 31.5f}}},
        {"repeated corner", {{5.0f, 5.0f}, {40.0f, 8.0f}, {40.0f, 8.0f}, {20.0f, 44.0f}}},
        {"self-touching bow tie", {{0.0f, 0.0f}, {30.0f, 30.0f}, {30.0f, 0.0f}, {0.0f, 30.0f}}},
        {"tiny", {{3.1f, 3.1f}, {3.9f, 3.2f}, {3.4f, 3.8f}}},
        {"two points", {{0.0f, 0.0f}, {10.0f, 10.0f}}},
    };
    for (const Case& c : cases) {
        const assets::PolygonDistance distance(c.points);
        long insidePixels = 0;
        // Well past the polygon on every side, where the grid ends and every edge is walked.
        for (int y = -60; y < 260; ++y) {
            for (int x = -60; x < 260; ++x) {
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const float want = EveryEdge(c.points, p);
                const float got = distance(p);
                ASSERT_EQ(got, want) << c.name << " at (" << p.x << ", " << p.y << ")";
                insidePixels += got < 0.0f ? 1 : 0;
            }
        }
        if (c.points.size() >= 3 && c.name != "tiny") {
            EXPECT_GT(insidePixels, 0) << c.name;
        }
    }
}

}  // namespace
