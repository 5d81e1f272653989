#include "backends/sdl/renderer_choice.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace backends::sdl {

bool DrawsOnProcessor(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's processor drivers, and the ones Windows and macOS fall back to without a GPU.
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                        "gdi generic", "apple software renderer"}) {
        if (lower.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).substr(0, 6) != "opengl" ||
        SDL_GL_GetCurrentContext() == nullptr) {
        return {};
    }
    // SDL's GL renderers leave their context current once made; glGetString is in every GL
    // and GL ES.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

bool RendersOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) {
        return false;
    }
    return std::string_view(info.name) == "software" || DrawsOnProcessor(GlRendererOf(renderer));
}

bool NoGpuDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Mesa's GPU drivers open a device under /dev/dri, NVIDIA's its own /dev/nvidiactl.
    std::error_code ignored;
    return !std::filesystem::exists("/dev/dri", ignored) &&
           !std::filesystem::exists("/dev/nvidiactl", ignored);
#else
    return false;
#endif
}

bool RenderDriverAskedInEnvironment() {
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    return asked != nullptr && *asked != '\0';
}

}  // namespace backends::sdl
