#pragma once
// Draws the scene's world through its main camera: the camera's background, then sprites,
// lines (the slingshot band), trails and particles, by sorting order and, within one order,
// in creation order. The sprites at the bottom that stand still come from a static layer.
// A line may be drawn for one picture as a stand-in gives it instead of as the scene has it.

#include <span>

#include "backends/sdl/painter.hpp"
#include "backends/sdl/sprite_textures.hpp"
#include "backends/sdl/static_layer.hpp"
#include "host/core/vec.hpp"

namespace host {
class Engine;
class LineRenderer;
}  // namespace host

namespace backends::sdl {

/// A band drawn in place of a line renderer's own points and look for one picture: what the
/// player sees ahead of the simulation (an online phone's own pull at the live finger). The
/// scene is not touched, so the state both phones step stays the same.
struct LineStandIn {
    const host::LineRenderer* line = nullptr;  ///< the renderer it stands in for (this picture)
    bool shown = true;        ///< false: the renderer is not drawn; true: drawn even if disabled
    host::Vec3 from;          ///< first point, world units
    host::Vec3 to;            ///< last point, world units
    float startWidth = 0.1f;  ///< world units at `from`
    float endWidth = 0.1f;    ///< world units at `to`
    host::Color startColor;   ///< colour at `from`
    host::Color endColor;     ///< colour at `to`
};

class WorldDrawer {
  public:
    explicit WorldDrawer(SpriteTextures& sprites) : sprites_(sprites) {}

    /// Draws the world of `engine`, each line with a stand-in in `standIns` as that says;
    /// without a camera only a black screen.
    void Draw(const host::Engine& engine, const Painter& painter,
              std::span<const LineStandIn> standIns = {});

  private:
    SpriteTextures& sprites_;
    std::vector<SDL_Vertex> vertices_;  // reused between frames
    std::vector<int> indices_;
    std::vector<SpriteDraw> bottom_;  // this frame's sprites under everything else
    StaticLayer layer_;               // those of them that stand still, drawn once
};

}  // namespace backends::sdl
