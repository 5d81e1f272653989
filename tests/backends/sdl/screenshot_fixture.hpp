#pragma once
// Helpers of the screenshot tests: a run of the real executable that ends in a PNG (under SDL's
// offscreen video driver and dummy audio, so no display is needed), the same run in process to
// learn where things are, and checks of what the picture shows where.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_config.hpp"
#include "assets/catalogue.hpp"
#include "backends/replay/input_script.hpp"
#include "backends/replay/script_player.hpp"
#include "backends/sdl/png_file.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "host/ui/ui_rect.hpp"

namespace sdl_test {

/// Pixels of the picture a screenshot run writes.
inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;

/// One screenshot run of the executable.
struct Shot {
    int scene = 0;                         ///< build index to start in
    std::optional<std::string> sceneFile;  ///< or a scene file
    std::string script;                    ///< input script text (JSON Lines)
    long frames = 1;                       ///< frames played before the picture is taken
    std::uint64_t seed = 1;
};

/// Where a test's screenshot and script go: $CC_TEST_OUT/<name>.png.
inline std::string OutPath(const std::string& name, const std::string& extension) {
    std::filesystem::create_directories(CC_TEST_OUT);
    return std::string(CC_TEST_OUT) + "/" + name + extension;
}

/// Runs the executable for `shot` and reads back the PNG it wrote to $CC_TEST_OUT/<name>.png.
inline backends::sdl::RgbaPicture TakeScreenshot(const std::string& name, const Shot& shot) {
    const std::string png = OutPath(name, ".png");
    std::filesystem::remove(png);
    // SDL's software renderer draws the pictures: the same on every machine, with no GL driver
    // in the run (whose own allocations the leak sanitizer would report at exit).
    std::string command =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
        "SDL_FRAMEBUFFER_ACCELERATION=0 '" +
        std::string(CC_EXE) + "'";
    command += shot.sceneFile.has_value() ? " --scene-file '" + *shot.sceneFile + "'"
                                          : " --scene " + std::to_string(shot.scene);
    command += " --seed " + std::to_string(shot.seed);
    command += " --frames " + std::to_string(shot.frames);
    if (!shot.script.empty()) {
        const std::string script = OutPath(name, ".jsonl");
        std::ofstream(script) << shot.script;
        command += " --input '" + script + "'";
    }
    command += " --screenshot '" + png + "' 2>'" + OutPath(name, ".log") + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command << "\n(see " << OutPath(name, ".log") << ")";
    return backends::sdl::ReadPng(png);
}

/// The same run in process: the engine the window drives, stepped by the same script, so that
/// a test can ask where objects are in the frame the screenshot shows. Only one may live at a
/// time: the game's managers are singletons of the process.
class Sim {
  public:
    explicit Sim(const Shot& shot) {
        engine_ = std::make_unique<host::Engine>(app::GameConfig(shot.seed));
        std::istringstream in(shot.script);
        player_.emplace(backends::replay::ParseInputScript(in, "script"));
        if (shot.sceneFile.has_value()) {
            engine_->LoadSceneFileNow(*shot.sceneFile);
        } else {
            engine_->LoadSceneNow(shot.scene);
        }
    }
    /// Plays frames until `frame` frames have run.
    void RunTo(long frame) {
        while (engine_->Frame() < frame) {
            engine_->Step(player_->NextFrame(*engine_));
        }
    }
    host::Engine& Engine() { return *engine_; }
    /// The object at `path`; fails the test when there is none.
    host::Object& Find(const std::string& path) {
        host::Object* o = engine_->Find(path);
        if (o == nullptr) {
            ADD_FAILURE() << "no object " << path;
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    /// Screen pixel (y up) where world point `p` is seen.
    host::Vec2 ScreenOf(host::Vec3 p) const {
        const host::Vec3 s = host::Camera::Main(*engine_)->WorldToScreenPoint(p);
        return {s.x, s.y};
    }

  private:
    std::unique_ptr<host::Engine> engine_;
    std::optional<backends::replay::ScriptPlayer> player_;
};

/// A UI object's rectangle on the screen, in canvas pixels (y up).
struct Box {
    host::Vec2 centre;
    host::Vec2 size;
};

/// The rectangle of the UI object at `path` in `sim`'s frame.
inline Box BoxOf(Sim& sim, const std::string& path) {
    host::Object& o = sim.Find(path);
    return {o.Position().XY(), o.GetComponent<host::UiRect>()->size};
}

/// An 8-bit colour read from a picture.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

/// The pixel seen at screen point (`x`, `y`), y up as the engine counts it.
inline Rgb At(const backends::sdl::RgbaPicture& p, float x, float y) {
    const int col = std::clamp(static_cast<int>(std::lround(x)), 0, p.width - 1);
    const int row = std::clamp(static_cast<int>(std::lround(static_cast<float>(p.height) - y)), 0,
                               p.height - 1);
    const std::uint8_t* px = p.At(col, row);
    return {px[0], px[1], px[2]};
}

/// Share (0–1) of the pixels in the screen rectangle centred on `centre` (y up) of `size` for
/// which `pick` holds.
inline float ShareIn(const backends::sdl::RgbaPicture& p, host::Vec2 centre, host::Vec2 size,
                     const std::function<bool(Rgb)>& pick) {
    int hits = 0;
    int total = 0;
    for (int dy = 0; dy < static_cast<int>(size.y); ++dy) {
        for (int dx = 0; dx < static_cast<int>(size.x); ++dx) {
            const Rgb c = At(p, centre.x - size.x * 0.5f + static_cast<float>(dx) + 0.5f,
                             centre.y - size.y * 0.5f + static_cast<float>(dy) + 0.5f);
            hits += pick(c) ? 1 : 0;
            ++total;
        }
    }
    return total == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(total);
}

/// True when `c` is within `tolerance` (0–255 per channel) of `r`, `g`, `b`.
inline bool Near(Rgb c, int r, int g, int b, int tolerance) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
}

/// Near-white text pixels.
inline bool Whitish(Rgb c) {
    return c.r > 215 && c.g > 215 && c.b > 200;
}

/// Mean difference (0–255) between the picture and sprite `image` drawn centred on `centre`
/// (y up) at `sizePx` screen pixels, over the sprite's solid inside (its edges blend with
/// whatever lies below and are left out).
inline float SpriteDifference(const backends::sdl::RgbaPicture& p, const assets::Image& image,
                              host::Vec2 centre, float sizePx) {
    float sum = 0.0f;
    int count = 0;
    const auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width && y < image.height &&
               assets::AlphaOf(image.At(x, y)) == 255;
    };
    for (int y = 2; y < image.height - 2; y += 3) {
        for (int x = 2; x < image.width - 2; x += 3) {
            if (!solid(x, y) || !solid(x - 2, y) || !solid(x + 2, y) || !solid(x, y - 2) ||
                !solid(x, y + 2)) {
                continue;
            }
            const host::Color c = assets::UnpackColor(image.At(x, y));
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width) - 0.5f;
            const float v =
                (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height) - 0.5f;
            const Rgb seen = At(p, centre.x + u * sizePx, centre.y - v * sizePx);
            sum += (std::abs(seen.r - c.r * 255.0f) + std::abs(seen.g - c.g * 255.0f) +
                    std::abs(seen.b - c.b * 255.0f)) /
                   3.0f;
            ++count;
        }
    }
    return count == 0 ? 255.0f : sum / static_cast<float>(count);
}

/// One touch line of an input script at screen point `p`.
inline std::string TouchLine(long frame, int finger, const std::string& phase, host::Vec2 p) {
    std::ostringstream s;
    s << "{\"frame\": " << frame << ", \"touch\": {\"finger\": " << finger << ", \"phase\": \""
      << phase << "\", \"screen\": [" << p.x << ", " << p.y << "]}}\n";
    return s.str();
}

/// The scene files the tests of this folder bring along. Found from the source folder the build
/// names, not from __FILE__, which a compiler cache may turn into a path relative to the build.
inline std::string TestScene(const std::string& file) {
    return (std::filesystem::path(CC_SOURCE_DIR) / "tests/backends/sdl/scenes" / file).string();
}

}  // namespace sdl_test
