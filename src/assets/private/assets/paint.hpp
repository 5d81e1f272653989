#pragma once
// What a shape is filled with: one colour or a colour that depends on the pixel.

#include <functional>

#include "host/core/vec.hpp"

namespace assets {

class Paint {
  public:
    /// Colour at a pixel position (pixels).
    using ShaderFn = std::function<host::Color(host::Vec2)>;

    /// One flat colour; implicit so that recipes can pass a colour wherever a paint goes.
    Paint(host::Color solid);  // NOLINT(google-explicit-constructor)

    /// `inner` at `centre`, blending to `outer` at `radius` pixels and beyond.
    static Paint Radial(host::Vec2 centre, float radius, host::Color inner, host::Color outer);
    /// `top` at row `y0`, blending to `bottom` at row `y1` (pixels), flat beyond both.
    static Paint Vertical(float y0, float y1, host::Color top, host::Color bottom);
    /// `from` at point `a`, blending to `to` at point `b` along the line between them.
    static Paint Linear(host::Vec2 a, host::Vec2 b, host::Color from, host::Color to);
    /// Any colour function of the pixel position.
    static Paint Shader(ShaderFn shader);

    /// The colour at pixel position `p` (the centre of a pixel is at +0.5).
    host::Color At(host::Vec2 p) const { return shader_ ? shader_(p) : solid_; }

  private:
    Paint() = default;
    host::Color solid_{};
    ShaderFn shader_;
};

}  // namespace assets
