/*
 * Turns gradients into shaders that map a point to a fraction `t` and blend two colours with Mix,
 * which clamps `t` to 0–1, so the end colours carry on beyond the gradient. The lambdas capture by
 * value and need nothing from the caller later.
 */
#include "assets/paint.hpp"

#include <algorithm>
#include <utility>

#include "assets/color.hpp"

namespace assets {

Paint::Paint(host::Color solid) : solid_(solid) {}

Paint Paint::Radial(host::Vec2 centre, float radius, host::Color inner, host::Color outer) {
    return Shader([centre, radius, inner, outer](host::Vec2 p) {
        const float t = radius > 0.0f ? (p - centre).Magnitude() / radius : 1.0f;
        return Mix(inner, outer, t);
    });
}

Paint Paint::Vertical(float y0, float y1, host::Color top, host::Color bottom) {
    return Shader([y0, y1, top, bottom](host::Vec2 p) {
        const float span = y1 - y0;
        // With no height to blend over, this becomes a hard step at `y0`.
        const float t = span != 0.0f ? (p.y - y0) / span : (p.y < y0 ? 0.0f : 1.0f);
        return Mix(top, bottom, t);
    });
}

Paint Paint::Linear(host::Vec2 a, host::Vec2 b, host::Color from, host::Color to) {
    const host::Vec2 d = b - a;
    const float len2 = d.SqrMagnitude();
    return Shader([a, d, len2, from, to](host::Vec2 p) {
        const host::Vec2 q = p - a;
        // Projects `p` onto the line: from (0, 0) to (10, 0), the point (5, 7) gives 50 / 100 =
        // 0.5.
        const float t = len2 > 0.0f ? (q.x * d.x + q.y * d.y) / len2 : 0.0f;
        return Mix(from, to, t);
    });
}

Paint Paint::Shader(ShaderFn shader) {
    Paint paint;
    paint.shader_ = std::move(shader);
    return paint;
}

}  // namespace assets
