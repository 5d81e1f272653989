#pragma once
// Which renderer a window draws with when nobody names one. SDL takes an OpenGL renderer
// whenever GL is there, but on a desktop without a GPU the GL is a driver that draws on the
// processor itself (Mesa's llvmpipe, softpipe, swrast): the shipped arena takes about 34 ms a
// frame there, where SDL's own software renderer, which the game's drawing is tuned for (sized
// copies, the static layer), takes 4-6 ms. Such a GL is put aside for the software renderer.
// A driver named by the caller, or by SDL_RENDER_DRIVER in the environment, is kept as asked.

#include <string>
#include <string_view>

#include <SDL.h>

namespace backends::sdl {

/// True when `glRenderer` (the GL_RENDERER text of a context) names a GL that draws on the
/// processor, not on a GPU.
bool DrawsOnProcessor(std::string_view glRenderer);

/// GL_RENDERER of `renderer`'s GL context ("llvmpipe (LLVM 15.0.6, 256 bits)"), or "" when
/// the renderer is not a GL one or has no current context.
std::string GlRendererOf(SDL_Renderer* renderer);

/// True when `renderer` draws on the processor: SDL's software renderer, or a GL renderer whose
/// GL is one of the processor drivers above. A WebGL canvas counts as a GPU's (a phone's is).
bool RendersOnProcessor(SDL_Renderer* renderer);

/// True when this machine plainly has no GPU for GL to use (Linux: neither /dev/dri nor
/// /dev/nvidiactl); false where it cannot tell.
bool NoGpuDevice();

/// True when SDL_RENDER_DRIVER names a render driver: the player chose, and the game keeps it.
bool RenderDriverAskedInEnvironment();

}  // namespace backends::sdl
