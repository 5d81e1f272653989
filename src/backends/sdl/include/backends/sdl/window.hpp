#pragma once
// The game window and its renderer: landscape, resizable, a 16:9 letterboxed view, full
// screen on request. Opening it starts SDL's video (and text) subsystems; closing it ends them.
// Or, for screenshots, a picture in memory drawn by SDL's software renderer, with no window.

#include <optional>
#include <stdexcept>
#include <string>

#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/png_file.hpp"
#include "backends/sdl/sdl_handles.hpp"

namespace backends::sdl {

/// The window could not be opened; the message says why and what to do instead.
class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    int width = 1280;         ///< window pixels at start
    int height = 720;         ///< window pixels at start
    bool fullscreen = false;  ///< start in full screen (desktop resolution)
    bool vsync = true;        ///< present in step with the display
    /// An SDL render driver ("software", "opengl"); else SDL_RENDER_DRIVER's, else SDL's pick
    /// unless that is a GL drawing on the processor (see renderer_choice.hpp).
    std::optional<std::string> rendererName;
    std::string title = "Cauldron Clash";
    /// Refuse SDL's invisible drivers (offscreen, dummy) unless SDL_VIDEODRIVER asks for one:
    /// a player without a display gets an error instead of a window nobody can see.
    bool requireDisplay = true;
    /// Draw into a picture in memory with SDL's software renderer: no window, no video driver
    /// and no GL libraries loaded (screenshots); `width` × `height` pixels, the other options
    /// unused.
    bool inMemory = false;
};

class Window {
  public:
    /// Opens the window; throws `WindowError` (no display, no renderer).
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The renderer everything is drawn with.
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    /// Name of the render driver in use ("opengles2", "software", …).
    std::string RendererName() const;
    /// Why the window draws with the software renderer though nobody asked for it ("no GPU
    /// device here", "the GL here, llvmpipe (...), draws on the processor"), or "".
    const std::string& WhySoftware() const { return whySoftware_; }
    /// True when presenting waits for the display.
    bool HasVsync() const { return vsync_; }
    /// The letterbox of the current output size.
    Letterbox CurrentLetterbox() const;
    /// Size of the window in window pixels (what mouse and finger events count in).
    host::Vec2 WindowSize() const;
    /// Output pixels per window pixel (above 1 on high-density screens).
    host::Vec2 OutputPerWindowPixel() const;
    /// Switches between a window and full screen (F11).
    void ToggleFullscreen();
    /// The picture last drawn (before presenting), RGBA, top row first.
    RgbaPicture ReadPixels() const;

  private:
    void OpenInMemory(const WindowOptions& options);
    static SDL_Window* MakeWindow(const WindowOptions& options, Uint32 flags);
    // Replaces a GL renderer that draws on the processor by SDL's software renderer, on a
    // window made anew; throws `WindowError` when neither renderer can be made again.
    void PreferSoftwareOverProcessorGl(const WindowOptions& options, Uint32 flags,
                                       Uint32 rendererFlags);

    Uint32 subsystems_ = 0;  // the SDL subsystems this window started
    WindowHandle window_;    // none when drawing in memory
    SurfaceHandle surface_;  // the picture drawn in memory, if so
    RendererHandle renderer_;
    bool vsync_ = false;
    bool fullscreen_ = false;
    std::string whySoftware_;
};

}  // namespace backends::sdl
