/*
 * Supplies geometry and shading helpers for drawing sprites. Rotate, PolarPoints, EllipsePoints
 * and AppendCurve produce points, which Teardrop or a caller turns into a polygon. FillOutlined
 * lays down a shape with its border, after which ShineAtop and ShadeAtop can model light and
 * shadow on it. The outlines are left open: the first point is not repeated at the end.
 */
#include "assets/sprite_kit.hpp"

#include <cmath>
#include <numbers>

#include "assets/color.hpp"

namespace assets {

namespace {

using host::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// Turns the x axis towards the y axis: {1, 0} by a quarter turn becomes {0, 1}, which is clockwise
// on a canvas whose y grows downwards.
Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Angle 0 points straight up and the points run clockwise: with a count of 4 they lie above,
// right, below and left of the centre. The radius function gets the angle in radians, from 0 up to
// but not including a full turn.
std::vector<Vec2> PolarPoints(Vec2 centre, int count, const std::function<float(float)>& radiusAt) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        const float r = radiusAt(angle);
        points.push_back(centre + Vec2{std::sin(angle), -std::cos(angle)} * r);
    }
    return points;
}

std::vector<Vec2> EllipsePoints(Vec2 centre, Vec2 radii, float radians, int count) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(centre + Rotate({std::cos(a) * radii.x, std::sin(a) * radii.y}, radians));
    }
    return points;
}

// Quadratic Bézier curve from a to b, pulled towards c; halfway the weights are 0.25, 0.5 and
// 0.25. Point a is not appended, so it has to be the last point already, while b is included.
void AppendCurve(std::vector<Vec2>& points, Vec2 a, Vec2 c, Vec2 b, int steps) {
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1.0f - t;
        points.push_back(a * (u * u) + c * (2.0f * u * t) + b * (t * t));
    }
}

// Builds a circle whose two sides run to a point. The tip must not coincide with the centre,
// because their distance is a divisor.
Shape Teardrop(Vec2 tip, Vec2 centre, float radius, float bulge, float lean) {
    const Vec2 toTip = tip - centre;
    const float length = toTip.Magnitude();
    const Vec2 d = toTip / length;
    const Vec2 n{-d.y, d.x};
    // This angle from the tip's direction is where a straight line from the tip touches the
    // circle. Radius 10 at distance 20 gives 60°, so the arc runs the long way round from 60° to
    // 300°. The cap keeps acos defined when the tip lies inside the circle.
    const float cosA = std::min(radius / length, 0.999f);
    const float alpha = std::acos(cosA);
    const auto onCircle = [&](float phi) {
        return centre + (d * std::cos(phi) + n * std::sin(phi)) * radius;
    };
    std::vector<Vec2> points;
    const int arcSteps = 40;
    for (int i = 0; i <= arcSteps; ++i) {
        const float phi = alpha + (2.0f * kPi - 2.0f * alpha) * static_cast<float>(i) /
                                      static_cast<float>(arcSteps);
        points.push_back(onCircle(phi));
    }
    // The arc ends on the −n side; run up that side to the tip and back down the +n side.
    const Vec2 sideMinus = points.back();
    const Vec2 sidePlus = points.front();
    const Vec2 sway = n * lean;
    AppendCurve(points, sideMinus, (sideMinus + tip) * 0.5f - n * bulge + sway, tip);
    AppendCurve(points, tip, (sidePlus + tip) * 0.5f + n * bulge + sway, sidePlus);
    points.pop_back();  // the first arc point closes the outline
    return Shape::Polygon(std::move(points));
}

// The border is a larger copy underneath, so the order matters, and a translucent fill lets the
// outline colour show through.
void FillOutlined(Canvas& canvas, const Shape& shape, const Paint& fill, host::Color outline,
                  float outlineWidth) {
    canvas.Fill(shape.Grow(outlineWidth), outline);
    canvas.Fill(shape, fill);
}

void ShineAtop(Canvas& canvas, const Shape& shape, Vec2 spot, float radius, float strength) {
    canvas.Fill(shape, Paint::Radial(spot, radius, Hex(0xFFFFFF, strength), Hex(0xFFFFFF, 0.0f)),
                Blend::Atop);
}

// The reverse of ShineAtop's ramp: clear at the spot and darkening towards the radius, so the spot
// marks the lit side.
void ShadeAtop(Canvas& canvas, const Shape& shape, Vec2 spot, float radius, float strength) {
    canvas.Fill(shape, Paint::Radial(spot, radius, Hex(0x000000, 0.0f), Hex(0x000000, strength)),
                Blend::Atop);
}

}  // namespace assets
