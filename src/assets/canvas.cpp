/*
 * Rasterises shapes into a float RGBA buffer whose colour is kept multiplied by alpha, then turns
 * the result into a packed image. The named drawing calls each build a Shape and hand it to Fill,
 * which turns signed distance into edge coverage and passes the covered pixels to BlendPixel;
 * FillAll needs no shape and visits the whole canvas. The order of calls matters, since each one
 * blends with what earlier ones left in the buffer. PixelAt divides the alpha out again, and
 * ToImage reads through it, so callers see plain colour.
 */
#include "assets/canvas.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace assets {

namespace {

using host::Vec2;

// A plain cast rounds towards zero; flooring turns -0.3 into -1, which leaves Fill an empty range
// for a shape that ends left of the canvas.
int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}

}  // namespace

// The buffer starts as transparent black. Both sizes are widened before multiplying, so the
// element count is not computed in int.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0.0f) {
    assert(width >= 1 && height >= 1);
}

void Canvas::BlendPixel(std::size_t index, host::Color c, float coverage, Blend blend) {
    float* px = &rgba_[index * 4u];
    // Only the paint's alpha is clamped. Coverage, already multiplied by opacity, must arrive
    // within 0 to 1, or 1 - a would turn negative below.
    const float a = std::clamp(c.a, 0.0f, 1.0f) * coverage;
    if (a <= 0.0f) {
        return;
    }
    switch (blend) {
        // Half-transparent red over opaque blue gives (0.5, 0, 0.5) with alpha 0.5 + 1 * 0.5 = 1.
        case Blend::Over:
            px[0] = c.r * a + px[0] * (1.0f - a);
            px[1] = c.g * a + px[1] * (1.0f - a);
            px[2] = c.b * a + px[2] * (1.0f - a);
            px[3] = a + px[3] * (1.0f - a);
            break;
        case Blend::Atop: {
            // New colour is scaled by the alpha already there and that alpha is left alone, so
            // paint shows only where something was drawn and the silhouette keeps its soft edge.
            const float dstA = px[3];
            px[0] = c.r * a * dstA + px[0] * (1.0f - a);
            px[1] = c.g * a * dstA + px[1] * (1.0f - a);
            px[2] = c.b * a * dstA + px[2] * (1.0f - a);
            break;
        }
        case Blend::Add:
            px[0] = std::min(px[0] + c.r * a, 1.0f);
            px[1] = std::min(px[1] + c.g * a, 1.0f);
            px[2] = std::min(px[2] + c.b * a, 1.0f);
            px[3] = std::min(px[3] + a, 1.0f);
            // Keep colour ≤ alpha so that un-premultiplying stays in range.
            px[0] = std::min(px[0], px[3]);
            px[1] = std::min(px[1], px[3]);
            px[2] = std::min(px[2], px[3]);
            break;
        case Blend::Erase:
            // The paint's colour plays no part. Scaling all four channels alike keeps the
            // remaining colour the same once alpha is divided out.
            for (int i = 0; i < 4; ++i) {
                px[i] *= 1.0f - a;
            }
            break;
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, Blend blend, float softness,
                  float opacity) {
    // Keeps the division below away from zero when a caller asks for a hard edge.
    softness = std::max(softness, 0.001f);
    const Rect& b = shape.Bounds();
    // Half the soft edge lies outside the shape, and one more pixel allows for rounding; a shape
    // whose bounds are too small would be cut off here.
    const float margin = softness * 0.5f + 1.0f;
    const int x0 = std::max(0, FloorToInt(b.minX - margin));
    const int y0 = std::max(0, FloorToInt(b.minY - margin));
    const int x1 = std::min(width_ - 1, FloorToInt(b.maxX + margin));
    const int y1 = std::min(height_ - 1, FloorToInt(b.maxY + margin));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Distance is negative inside. With softness 2, a pixel centre 1 inside gets 1, one on
            // the edge 0.5 and one 1 outside 0.
            const float coverage = std::clamp(0.5f - shape.Distance(p) / softness, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
            BlendPixel(index, paint.At(p), coverage * opacity, blend);
        }
    }
}

void Canvas::FillAll(const Paint& paint, Blend blend) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            BlendPixel(static_cast<std::size_t>(y) * width_ + x, paint.At(p), 1.0f, blend);
        }
    }
}

void Canvas::FillCircle(Vec2 centre, float radius, const Paint& paint) {
    Fill(Shape::Circle(centre, radius), paint);
}

void Canvas::FillRing(Vec2 centre, float radius, float width, const Paint& paint) {
    Fill(Shape::Ring(centre, radius, width), paint);
}

void Canvas::FillRoundedRect(Vec2 min, Vec2 max, float radius, const Paint& paint) {
    Fill(Shape::RoundedRect(min, max, radius), paint);
}

void Canvas::FillPolygon(std::vector<Vec2> points, const Paint& paint) {
    Fill(Shape::Polygon(std::move(points)), paint);
}

void Canvas::FillTriangle(Vec2 a, Vec2 b, Vec2 c, const Paint& paint) {
    Fill(Shape::Triangle(a, b, c), paint);
}

void Canvas::DrawLine(Vec2 a, Vec2 b, float width, const Paint& paint) {
    Fill(Shape::Line(a, b, width), paint);
}

host::Color Canvas::PixelAt(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    const float* px = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
    // Nothing was painted here, and dividing by zero alpha would give no usable colour.
    if (px[3] <= 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

Image Canvas::ToImage() const {
    Image image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const host::Color c = PixelAt(x, y);
            // Alpha below half of one 8-bit step becomes a wholly zero pixel: 0.0019 * 255 is
            // 0.48, so it counts as transparent in the pass below.
            image.pixels[static_cast<std::size_t>(y) * width_ + x] =
                c.a * 255.0f < 0.5f ? 0u : PackColor(c);
        }
    }
    // A filtering backend blends transparent neighbours into edge pixels; giving the transparent
    // ring around a sprite its neighbours' colour (alpha still 0) keeps edges from darkening.
    std::vector<std::uint32_t> bled = image.pixels;
    // Reads come from image.pixels and writes go to bled, so colour spreads exactly one pixel;
    // working in place would let it creep along the scan order.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
            if (AlphaOf(image.pixels[index]) != 0) {
                continue;
            }
            float r = 0.0f;
            float g = 0.0f;
            float b = 0.0f;
            float weight = 0.0f;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) {
                        continue;
                    }
                    const std::uint32_t n =
                        image.pixels[static_cast<std::size_t>(ny) * width_ + nx];
                    const float a = static_cast<float>(AlphaOf(n));
                    if (a == 0.0f) {
                        continue;
                    }
                    const host::Color nc = UnpackColor(n);
                    r += nc.r * a;
                    g += nc.g * a;
                    b += nc.b * a;
                    weight += a;
                }
            }
            // Neighbours count by their alpha: red at 255 beside blue at 85 gives 0.75 red and
            // 0.25 blue. With no visible neighbour the pixel stays zero.
            if (weight > 0.0f) {
                bled[index] = PackColor({r / weight, g / weight, b / weight, 0.0f});
            }
        }
    }
    image.pixels = std::move(bled);
    return image;
}

}  // namespace assets
