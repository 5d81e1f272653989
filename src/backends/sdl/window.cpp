#include "backends/sdl/window.hpp"

#include "backends/sdl/renderer_choice.hpp"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace backends::sdl {

namespace {

std::string NoDisplayMessage(const std::string& cause) {
    return "cannot open a window (" + cause +
           "); run with --headless, or set SDL_VIDEODRIVER=offscreen to draw without a display";
}

// The render driver named `name` (SDL picks when none is named); chosen by index rather than
// by SDL's hint, which would stay set for every later window of the process.
int RenderDriverIndex(const std::optional<std::string>& name) {
    if (!name.has_value()) {
        return -1;
    }
    std::string known;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0) {
            if (*name == info.name) {
                return i;
            }
            known += std::string(known.empty() ? "" : ", ") + info.name;
        }
    }
    throw WindowError("there is no SDL render driver \"" + *name + "\" (this SDL has " + known +
                      ")");
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (options.inMemory) {
        OpenInMemory(options);
        return;
    }
#ifndef __EMSCRIPTEN__
    // With no desktop session named, the only display left is the console's; asking SDL for
    // that alone spares the player the desktop libraries' own complaints before our error.
    // (A page has no DISPLAY either, and its canvas is all the display it needs.)
    if (options.requireDisplay && std::getenv("SDL_VIDEODRIVER") == nullptr &&
        std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "kmsdrm");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw WindowError(NoDisplayMessage(SDL_GetError()));
    }
    const std::string_view driver =
        SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : std::string_view();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (options.requireDisplay && (driver == "offscreen" || driver == "dummy") &&
        (asked == nullptr || std::string_view(asked) != driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(NoDisplayMessage("no display found"));
    }
    if (TTF_Init() != 0) {
        const std::string cause = TTF_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot start the font renderer: " + cause);
    }
    // Touches are read as touches and the mouse as the mouse; SDL's emulation of one by the
    // other would report every press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (driver == "offscreen") {
        // Offscreen there is no screen to hand pixels to: a software renderer's window surface
        // stays SDL's own memory instead of a GL texture that loads a whole GL driver (about
        // 90 MB and a tenth of a second at start for nothing shown).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    int renderDriver = -1;
    try {
        renderDriver = RenderDriverIndex(options.rendererName);
    } catch (const WindowError&) {
        TTF_Quit();
        SDL_QuitSubSystem(subsystems_);
        throw;
    }
#ifndef __EMSCRIPTEN__
    const bool chooseRenderer = renderDriver < 0 && !RenderDriverAskedInEnvironment();
    if (chooseRenderer && NoGpuDevice()) {
        try {
            renderDriver = RenderDriverIndex("software");
            whySoftware_ = "no GPU device here";
        } catch (const WindowError&) {
            // an SDL built without it: SDL picks
        }
    }
#endif
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // A page draws with WebGL: its window is made for GL from the start, or SDL's renderer
    // destroys and makes it again, resizing the canvas (and its drawing buffer) each time.
    if (!options.rendererName.has_value() || *options.rendererName != "software") {
        flags |= SDL_WINDOW_OPENGL;
    }
#endif
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        fullscreen_ = true;
    }
    window_.reset(MakeWindow(options, flags));
    if (!window_) {
        const std::string cause = SDL_GetError();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(NoDisplayMessage(cause));
    }
    SDL_SetWindowMinimumSize(window_.get(), 480, 270);
    const Uint32 rendererFlags =
        options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    renderer_.reset(SDL_CreateRenderer(window_.get(), renderDriver, rendererFlags));
    if (!renderer_) {
        const std::string cause = SDL_GetError();
        window_.reset();
        TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot create a renderer for the window: " + cause);
    }
#ifndef __EMSCRIPTEN__
    if (chooseRenderer && renderDriver < 0) {
        PreferSoftwareOverProcessorGl(options, flags, rendererFlags);
    }
#endif
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SDL_Window* Window::MakeWindow(const WindowOptions& options, Uint32 flags) {
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, flags);
}

void Window::PreferSoftwareOverProcessorGl(const WindowOptions& options, Uint32 flags,
                                           Uint32 rendererFlags) {
    const std::string gl = GlRendererOf(renderer_.get());
    if (!DrawsOnProcessor(gl)) {
        return;
    }
    int software = -1;
    try {
        software = RenderDriverIndex("software");
    } catch (const WindowError&) {
        return;  // an SDL built without it: the GL renderer draws, only slower
    }
    // The window SDL made again for GL keeps the GL driver loaded (about 60 MB with llvmpipe)
    // until it is destroyed: a new window before anything was shown drops it.
    renderer_.reset();
    window_.reset();
    window_.reset(MakeWindow(options, flags));
    if (window_) {
        SDL_SetWindowMinimumSize(window_.get(), 480, 270);
        renderer_.reset(SDL_CreateRenderer(window_.get(), software, rendererFlags));
        if (renderer_) {
            whySoftware_ = "the GL here, " + gl + ", draws on the processor";
            return;
        }
        // The software renderer failed on this window: the GL one still draws, only slower.
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, rendererFlags));
    }
    if (!renderer_) {
        const std::string cause = SDL_GetError();
        renderer_.reset();
        window_.reset();
        TTF_Quit();
        SDL_QuitSubSystem(subsystems_);
        throw WindowError("cannot create a renderer for the window: " + cause);
    }
}

void Window::OpenInMemory(const WindowOptions& options) {
    // Events only: the run still takes a quit request; nothing here needs a video driver.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw WindowError(std::string("cannot start SDL's events: ") + SDL_GetError());
    }
    subsystems_ = SDL_INIT_EVENTS;
    if (TTF_Init() != 0) {
        const std::string cause = TTF_GetError();
        SDL_QuitSubSystem(subsystems_);
        throw WindowError("cannot start the font renderer: " + cause);
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The format of SDL's offscreen window, so that the picture is the one a window shows.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                  SDL_PIXELFORMAT_RGB888));
    if (surface_) {
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    }
    if (!renderer_) {
        const std::string cause = SDL_GetError();
        surface_.reset();
        TTF_Quit();
        SDL_QuitSubSystem(subsystems_);
        throw WindowError("cannot create a picture to draw in: " + cause);
    }
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    renderer_.reset();
    window_.reset();
    surface_.reset();
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
}

std::string Window::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? std::string(info.name)
                                                            : std::string("unknown");
}

Letterbox Window::CurrentLetterbox() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return Letterbox::For(w, h);
}

host::Vec2 Window::WindowSize() const {
    if (!window_) {
        return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

host::Vec2 Window::OutputPerWindowPixel() const {
    if (!window_) {
        return {1.0f, 1.0f};
    }
    int ow = 0;
    int oh = 0;
    int ww = 0;
    int wh = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    if (ww <= 0 || wh <= 0) {
        return {1.0f, 1.0f};
    }
    return {static_cast<float>(ow) / static_cast<float>(ww),
            static_cast<float>(oh) / static_cast<float>(wh)};
}

void Window::ToggleFullscreen() {
    if (!window_) {
        return;
    }
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_.get(),
                            fullscreen_ ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
}

RgbaPicture Window::ReadPixels() const {
    RgbaPicture picture;
    SDL_GetRendererOutputSize(renderer_.get(), &picture.width, &picture.height);
    picture.bytes.resize(static_cast<std::size_t>(picture.width) *
                         static_cast<std::size_t>(picture.height) * 4u);
    // ABGR8888 is R, G, B, A in memory order on little-endian machines; RGBA32 names that
    // order on every machine.
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.bytes.data(),
                             picture.width * 4) != 0) {
        throw WindowError(std::string("cannot read the window's pixels: ") + SDL_GetError());
    }
    return picture;
}

}  // namespace backends::sdl
