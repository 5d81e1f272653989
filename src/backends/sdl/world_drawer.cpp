#include "backends/sdl/world_drawer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "backends/sdl/ui_order.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/particle_system.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/trail_renderer.hpp"

namespace backends::sdl {

namespace {

// One renderer the drawer knows, as its own type: each is told apart once, when the frame's
// renderers are collected, and drawn by its own `Paint`.
// A line with a stand-in is painted as the stand-in says.
using Renderer =
    std::variant<const host::SpriteRenderer*, const host::LineRenderer*, const host::TrailRenderer*,
                 const host::ParticleSystem*, const LineStandIn*>;

// One enabled renderer of the frame and its sorting order.
struct Item {
    int order = 0;
    Renderer renderer;
};

/// `c` as one of the renderers the world drawer knows, with its sorting order, or nothing.
std::optional<Item> ItemOf(const host::Component& c) {
    if (const auto* sr = dynamic_cast<const host::SpriteRenderer*>(&c)) {
        return Item{sr->sortingOrder, sr};
    }
    if (const auto* lr = dynamic_cast<const host::LineRenderer*>(&c)) {
        return Item{lr->sortingOrder, lr};
    }
    if (const auto* tr = dynamic_cast<const host::TrailRenderer*>(&c)) {
        return Item{tr->sortingOrder, tr};
    }
    if (const auto* ps = dynamic_cast<const host::ParticleSystem*>(&c)) {
        return Item{ps->sortingOrder, ps};
    }
    return std::nullopt;
}

host::Color Lerp(host::Color a, host::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// World to output pixels through the camera and the letterbox.
struct View {
    const host::Camera& camera;
    const Letterbox& box;
    float pixelsPerUnit;  // output pixels

    host::Vec2 Point(host::Vec3 world) const {
        const host::Vec3 s = camera.WorldToScreenPoint(world);
        return box.ToOutput({s.x, s.y});
    }
};

// What a renderer is painted with: the frame's view and painter, the sprites, and the vertex
// and index lists the drawer reuses between frames (empty when a `Paint` starts).
struct Brush {
    const View& view;
    const Painter& painter;
    SpriteTextures& sprites;
    std::vector<SDL_Vertex>& vertices;
    std::vector<int>& indices;
};

SDL_Vertex Vertex(host::Vec2 p, host::Color c, host::Vec2 uv = {}) {
    return {{p.x, p.y}, ToSdlColor(c), {uv.x, uv.y}};
}

// A disc as a fan of triangles (round caps of the band).
void AddDisc(std::vector<SDL_Vertex>& v, std::vector<int>& idx, host::Vec2 centre, float radius,
             host::Color color) {
    const int segments = 16;
    const int base = static_cast<int>(v.size());
    v.push_back(Vertex(centre, color));
    for (int i = 0; i < segments; ++i) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back(Vertex(centre + host::Vec2{std::cos(a), std::sin(a)} * radius, color));
    }
    for (int i = 0; i < segments; ++i) {
        idx.insert(idx.end(), {base, base + 1 + i, base + 1 + (i + 1) % segments});
    }
}

// A strip through `points` with a width and colour per point: two vertices per point, offset
// along the normal that averages the neighbouring segments' normals.
void AddStrip(std::vector<SDL_Vertex>& v, std::vector<int>& idx,
              const std::vector<host::Vec2>& points, const std::vector<float>& halfWidths,
              const std::vector<host::Color>& colors) {
    const std::size_t n = points.size();
    if (n < 2) {
        return;
    }
    const int base = static_cast<int>(v.size());
    for (std::size_t i = 0; i < n; ++i) {
        const host::Vec2 prev = points[i == 0 ? 0 : i - 1];
        const host::Vec2 next = points[i + 1 < n ? i + 1 : n - 1];
        host::Vec2 dir = (next - prev).Normalized();
        if (dir == host::Vec2{}) {
            dir = {1.0f, 0.0f};
        }
        const host::Vec2 normal{-dir.y, dir.x};
        v.push_back(Vertex(points[i] + normal * halfWidths[i], colors[i]));
        v.push_back(Vertex(points[i] - normal * halfWidths[i], colors[i]));
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const int a = base + static_cast<int>(i) * 2;
        idx.insert(idx.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

// How `sr` is drawn this frame, or nothing when its sprite has no texture.
std::optional<SpriteDraw> DrawOf(const host::SpriteRenderer& sr, const View& view,
                                 SpriteTextures& sprites) {
    const SpriteTexture* tex = sr.sprite ? sprites.Get(sr.sprite.name) : nullptr;
    if (tex == nullptr) {
        return std::nullopt;
    }
    const host::Object& o = sr.GetObject();
    const host::Vec3 scale = o.LossyScale();
    const host::Vec2 size{sr.size.x * scale.x * view.pixelsPerUnit,
                          sr.size.y * scale.y * view.pixelsPerUnit};
    const host::Vec2 centre = view.Point(o.Position());
    SpriteDraw draw;
    draw.sprite = tex;
    draw.dst = {centre.x - std::fabs(size.x) * 0.5f, centre.y - std::fabs(size.y) * 0.5f,
                std::fabs(size.x), std::fabs(size.y)};
    draw.tint = sr.color;
    if (tex->border > 0) {
        // A nine-slice sprite stretched into a long wall keeps its ends: the border scales
        // with the sprite's shorter side.
        draw.borderScale = std::min(draw.dst.w / static_cast<float>(tex->width),
                                    draw.dst.h / static_cast<float>(tex->height));
    } else {
        draw.flipX = size.x < 0.0f;
        draw.flipY = size.y < 0.0f;
    }
    return draw;
}

void Paint(const host::SpriteRenderer& sr, const Brush& b) {
    if (const std::optional<SpriteDraw> draw = DrawOf(sr, b.view, b.sprites)) {
        draw->Paint(b.painter);
    }
}

// A band through `positions`, its width and colour running from the first point to the last;
// `caps` rounds its ends.
void PaintLine(std::span<const host::Vec3> positions, float startWidth, float endWidth,
               host::Color startColor, host::Color endColor, bool caps, const Brush& b) {
    if (positions.empty()) {
        return;
    }
    std::vector<host::Vec2> points;
    std::vector<float> along{0.0f};
    for (const host::Vec3& p : positions) {
        points.push_back(b.view.Point(p));
        if (points.size() > 1) {
            along.push_back(along.back() +
                            host::Vec2::Distance(points[points.size() - 2], points.back()));
        }
    }
    const float total = along.back();
    std::vector<float> halfWidths;
    std::vector<host::Color> colors;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = total > 0.0f
                            ? along[i] / total
                            : static_cast<float>(i) /
                                  static_cast<float>(std::max<std::size_t>(points.size() - 1, 1));
        halfWidths.push_back((startWidth + (endWidth - startWidth) * t) * b.view.pixelsPerUnit *
                             0.5f);
        colors.push_back(Lerp(startColor, endColor, t));
    }
    AddStrip(b.vertices, b.indices, points, halfWidths, colors);
    if (caps) {
        AddDisc(b.vertices, b.indices, points.front(), halfWidths.front(), colors.front());
        AddDisc(b.vertices, b.indices, points.back(), halfWidths.back(), colors.back());
    }
    b.painter.Triangles(b.vertices, b.indices);
}

void Paint(const host::LineRenderer& lr, const Brush& b) {
    PaintLine(lr.positions, lr.startWidth, lr.endWidth, lr.startColor, lr.endColor,
              lr.numCapVertices > 0, b);
}

// A stand-in keeps its line's caps; the points and look are its own.
void Paint(const LineStandIn& s, const Brush& b) {
    const std::array<host::Vec3, 2> ends{s.from, s.to};
    PaintLine(ends, s.startWidth, s.endWidth, s.startColor, s.endColor, s.line->numCapVertices > 0,
              b);
}

void Paint(const host::TrailRenderer& tr, const Brush& b) {
    const auto& recorded = tr.Points();
    if (recorded.size() < 2) {
        return;
    }
    std::vector<host::Vec2> points;
    std::vector<float> halfWidths;
    std::vector<host::Color> colors;
    const float last = static_cast<float>(recorded.size() - 1);
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        // Oldest first: thin and clear at the tail, full width and colour at the object.
        const float t = static_cast<float>(i) / last;
        points.push_back(b.view.Point(recorded[i].position));
        halfWidths.push_back((tr.endWidth + (tr.startWidth - tr.endWidth) * t) *
                             b.view.pixelsPerUnit * 0.5f);
        colors.push_back({tr.color.r, tr.color.g, tr.color.b, tr.color.a * t});
    }
    AddStrip(b.vertices, b.indices, points, halfWidths, colors);
    b.painter.Triangles(b.vertices, b.indices);
}

void Paint(const host::ParticleSystem& ps, const Brush& b) {
    if (ps.Particles().empty()) {
        return;
    }
    const SpriteTexture* tex =
        b.sprites.Get(ps.sprite ? std::string_view(ps.sprite.name) : "particle_dot");
    if (tex == nullptr) {
        return;
    }
    for (const host::ParticleSystem::Particle& p : ps.Particles()) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float half = (ps.size.x + (ps.size.y - ps.size.x) * t) * b.view.pixelsPerUnit * 0.5f;
        if (half <= 0.0f) {
            continue;
        }
        const host::Color color = Lerp(ps.startColor, ps.endColor, t);
        const host::Vec2 centre = b.view.Point(p.position);
        const int base = static_cast<int>(b.vertices.size());
        b.vertices.push_back(Vertex(centre + host::Vec2{-half, -half}, color, {0.0f, 0.0f}));
        b.vertices.push_back(Vertex(centre + host::Vec2{half, -half}, color, {1.0f, 0.0f}));
        b.vertices.push_back(Vertex(centre + host::Vec2{half, half}, color, {1.0f, 1.0f}));
        b.vertices.push_back(Vertex(centre + host::Vec2{-half, half}, color, {0.0f, 1.0f}));
        b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    b.painter.Triangles(b.vertices, b.indices, tex->texture);
}

const LineStandIn* StandInFor(const host::Component& c, std::span<const LineStandIn> all) {
    for (const LineStandIn& s : all) {
        if (s.line == &c) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace

void WorldDrawer::Draw(const host::Engine& engine, const Painter& painter,
                       std::span<const LineStandIn> standIns) {
    const Letterbox& box = painter.Box();
    const SDL_FRect screen{box.offset.x, box.offset.y, kLogicalWidth * box.scale,
                           kLogicalHeight * box.scale};
    const host::Camera* camera = host::Camera::Main(engine);
    if (camera == nullptr) {
        painter.Fill(screen, {0.0f, 0.0f, 0.0f, 1.0f});
        return;
    }
    const View view{*camera, box, kLogicalHeight / (camera->orthographicSize * 2.0f) * box.scale};

    std::vector<Item> items;
    for (const host::Object* o : engine.Objects()) {
        if (!o->ActiveInHierarchy() || IsUnderCanvas(*o)) {
            continue;
        }
        for (const auto& c : o->Components()) {
            if (const LineStandIn* standIn = StandInFor(*c, standIns)) {
                // Shown even while the line is disabled (a pull the match has yet to take).
                if (standIn->shown) {
                    items.push_back({standIn->line->sortingOrder, standIn});
                }
                continue;
            }
            if (!c->enabled) {
                continue;
            }
            if (const std::optional<Item> item = ItemOf(*c)) {
                items.push_back(*item);
            }
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });

    // The sprites under every line, trail and particle may come from the static layer.
    bottom_.clear();
    std::size_t first = 0;
    for (; first < items.size(); ++first) {
        const auto* const* sr = std::get_if<const host::SpriteRenderer*>(&items[first].renderer);
        if (sr == nullptr) {
            break;
        }
        if (const std::optional<SpriteDraw> draw = DrawOf(**sr, view, sprites_)) {
            bottom_.push_back(*draw);
        }
    }
    const host::Color background{camera->background.r, camera->background.g, camera->background.b,
                                 1.0f};
    const std::size_t painted = layer_.Draw(painter, screen, background, bottom_);
    for (std::size_t i = painted; i < bottom_.size(); ++i) {
        bottom_[i].Paint(painter);
    }

    const Brush brush{view, painter, sprites_, vertices_, indices_};
    for (std::size_t index = first; index < items.size(); ++index) {
        vertices_.clear();
        indices_.clear();
        std::visit([&](const auto* renderer) { Paint(*renderer, brush); }, items[index].renderer);
    }
}

}  // namespace backends::sdl
