#pragma once
// Draws a title sequence full-screen at a moment of its playback: a backdrop with turning
// rays, the clip's picture springing in, its title and subtitle, falling sparks and a progress
// bar, faded in at the start and out at the end. The picture depends only on the clip and the
// time, so a screenshot of a given frame is always the same.

#include "backends/sdl/painter.hpp"
#include "backends/sdl/sprite_textures.hpp"
#include "backends/sdl/text_painter.hpp"
#include "host/scene/video_clip_info.hpp"

namespace backends::sdl {

class TitleSequence {
  public:
    TitleSequence(SpriteTextures& sprites, TextPainter& text) : sprites_(sprites), text_(text) {}

    /// Draws `clip` at `seconds` into its playback.
    void Draw(const host::VideoClipInfo& clip, float seconds, const Painter& painter);

  private:
    SpriteTextures& sprites_;
    TextPainter& text_;
};

}  // namespace backends::sdl
