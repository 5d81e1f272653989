#pragma once
// Draws the scene's world through its main camera: the camera's background, then sprites,
// lines (the slingshot band), trails and particles, by sorting order and, within one order,
// in creation order. The sprites at the bottom that stand still come from a static layer.

#include "backends/sdl/painter.hpp"
#include "backends/sdl/sprite_textures.hpp"
#include "backends/sdl/static_layer.hpp"

namespace host {
class Engine;
}

namespace backends::sdl {

class WorldDrawer {
  public:
    explicit WorldDrawer(SpriteTextures& sprites) : sprites_(sprites) {}

    /// Draws the world of `engine`; without a camera only a black screen.
    void Draw(const host::Engine& engine, const Painter& painter);

  private:
    SpriteTextures& sprites_;
    std::vector<SDL_Vertex> vertices_;  // reused between frames
    std::vector<int> indices_;
    std::vector<SpriteDraw> bottom_;  // this frame's sprites under everything else
    StaticLayer layer_;               // those of them that stand still, drawn once
};

}  // namespace backends::sdl
