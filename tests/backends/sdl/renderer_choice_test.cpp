// The renderer a window takes when nobody names one: never a GL that draws on the processor
// where SDL's software renderer is there, and always the one a player names. (That a named
// GL is kept, render_bench shows: it names "opengl" and prints the GL it got.)

#include "backends/sdl/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "backends/sdl/window.hpp"

namespace {

TEST(RendererChoice, TellsProcessorGlFromGpuGl) {
    struct Case {
        const char* glRenderer;
        bool onProcessor;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Intel(R) Xe Graphics)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backends::sdl::DrawsOnProcessor(c.glRenderer), c.onProcessor) << c.glRenderer;
    }
}

class WindowRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const char* asked = std::getenv("SDL_RENDER_DRIVER");
        if (asked != nullptr) {
            saved_ = asked;
        }
    }
    void TearDown() override {
        if (saved_.has_value()) {
            setenv("SDL_RENDER_DRIVER", saved_->c_str(), 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
    }
    static backends::sdl::WindowOptions Options() {
        backends::sdl::WindowOptions o;
        o.requireDisplay = false;
        o.vsync = false;
        return o;
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(WindowRendererTest, UnnamedNeverDrawsWithAGlOnTheProcessor) {
    unsetenv("SDL_RENDER_DRIVER");
    const backends::sdl::Window window(Options());
    const std::string gl = backends::sdl::GlRendererOf(window.Renderer());
    EXPECT_FALSE(backends::sdl::DrawsOnProcessor(gl)) << window.RendererName() << ": " << gl;
    // The software renderer taken in its place says why.
    EXPECT_EQ(window.RendererName() == "software", !window.WhySoftware().empty());
}

TEST_F(WindowRendererTest, TheDriverAPlayerNamesIsKept) {
    // Named in the environment: the player's choice, not one the game made (no GL is asked
    // for here: a GL driver's own leaks would fail the sanitizer runs).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    {
        const backends::sdl::Window window(Options());
        EXPECT_EQ(window.RendererName(), "software");
        EXPECT_TRUE(window.WhySoftware().empty()) << window.WhySoftware();
    }
    // Named in the window's options.
    unsetenv("SDL_RENDER_DRIVER");
    backends::sdl::WindowOptions o = Options();
    o.rendererName = "software";
    const backends::sdl::Window named(o);
    EXPECT_EQ(named.RendererName(), "software");
    EXPECT_TRUE(named.WhySoftware().empty()) << named.WhySoftware();
}

}  // namespace
