#include "backends/sdl/page_haptics.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// navigator.vibrate is missing on some browsers and throws in none; a page that may not
// vibrate (no user tap yet) gets false back, which is no error either.
EM_JS(void, PageVibrate, (int milliseconds), {
    if (typeof navigator == "object" && typeof navigator.vibrate == "function") {
        navigator.vibrate(milliseconds);
    }
});

}  // namespace
#endif

namespace backends::sdl {

void PageHaptics::Vibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
    PageVibrate(milliseconds);
#else
    (void)milliseconds;
#endif
}

}  // namespace backends::sdl
