#pragma once
// The drawing surface of the sprite recipes. Pixels are kept premultiplied in floats while
// drawing, so that many translucent layers blend without banding, and become an Image at the end.

#include <vector>

#include "assets/image.hpp"
#include "assets/paint.hpp"
#include "assets/shape.hpp"
#include "host/core/vec.hpp"

namespace assets {

/// How a filled shape combines with what is already drawn.
enum class Blend {
    Over,   ///< paint on top of what is there
    Atop,   ///< paint only where something is already drawn, keeping its alpha (shading)
    Add,    ///< add light: colours and alpha sum, clamped
    Erase,  ///< cut the shape out of what is there
};

class Canvas {
  public:
    /// A fully transparent canvas of `width` × `height` pixels (both at least 1).
    Canvas(int width, int height);

    /// Width in pixels.
    int Width() const { return width_; }
    /// Height in pixels.
    int Height() const { return height_; }

    /// Fills `shape` with `paint`; edges fade over `softness` pixels (1 is crisp anti-aliasing,
    /// larger blurs the edge), and `opacity` 0–1 scales the whole layer.
    void Fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over,
              float softness = 1.0f, float opacity = 1.0f);
    /// Fills every pixel of the canvas.
    void FillAll(const Paint& paint, Blend blend = Blend::Over);

    /// Anti-aliased disc.
    void FillCircle(host::Vec2 centre, float radius, const Paint& paint);
    /// Anti-aliased band of `width` pixels on the circle of `radius`.
    void FillRing(host::Vec2 centre, float radius, float width, const Paint& paint);
    /// Anti-aliased box with rounded corners.
    void FillRoundedRect(host::Vec2 min, host::Vec2 max, float radius, const Paint& paint);
    /// Anti-aliased polygon.
    void FillPolygon(std::vector<host::Vec2> points, const Paint& paint);
    /// Anti-aliased triangle.
    void FillTriangle(host::Vec2 a, host::Vec2 b, host::Vec2 c, const Paint& paint);
    /// Anti-aliased stroke of `width` pixels with round caps.
    void DrawLine(host::Vec2 a, host::Vec2 b, float width, const Paint& paint);

    /// Straight-alpha colour of pixel (`x`, `y`).
    host::Color PixelAt(int x, int y) const;
    /// The finished pixels as straight-alpha RGBA8.
    Image ToImage() const;

  private:
    void BlendPixel(std::size_t index, host::Color colour, float coverage, Blend blend);

    int width_;
    int height_;
    std::vector<float> rgba_;  // premultiplied, 4 floats per pixel, row-major
};

}  // namespace assets
