#pragma once
// The environment a window run needs in a test process: SDL's offscreen video, dummy audio and
// the software renderer, with no GL driver loaded (the software renderer needs none, and a GL
// driver's own leaks would fail the sanitizer runs).

#include <cstdlib>

namespace sdl_test {

/// Sets SDL's drivers for an in-process window run that needs no display, GPU or sound card.
inline void UseOffscreenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}

}  // namespace sdl_test
