#pragma once
// Draws the scene's world through its main camera: the camera's background, then sprites,
// lines (the slingshot band), trails and particles, by sorting order and, within one order,
// in creation order.

#include "host/sdl/painter.hpp"
#include "host/sdl/sprite_textures.hpp"

namespace host {
class Engine;
}

namespace host::sdl {

class WorldDrawer {
  public:
    explicit WorldDrawer(SpriteTextures& sprites) : sprites_(sprites) {}

    /// Draws the world of `engine`; without a camera only a black screen.
    void Draw(const Engine& engine, const Painter& painter);

  private:
    SpriteTextures& sprites_;
    std::vector<SDL_Vertex> vertices_;  // reused between frames
    std::vector<int> indices_;
};

}  // namespace host::sdl
