// Scene files from outside: every game type is registered, the text is parsed and checked,
// and a scene that passes is built on a fresh engine and runs a few frames. A refused file must
// end in `SceneError`; anything else (a crash, a sanitizer report, another exception) is a
// finding.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game_assets.hpp"
#include "app/game_config.hpp"
#include "app/game_types.hpp"
#include "host/core/engine.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"

namespace {

// Few enough frames to keep thousands of runs a second, enough for Start, a physics step with
// contacts and the first routines.
constexpr int kFrames = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<const host::SceneSpec> scene;
    try {
        scene = host::ParseScene("fuzz.json", text, app::GameTypes(), app::GameAssets());
    } catch (const host::SceneError&) {
        return 0;
    }
    host::Engine engine(app::GameConfig());
    try {
        host::BuildSceneObjects(engine, scene);
        for (int i = 0; i < kFrames; ++i) {
            engine.Step({});
        }
    } catch (const host::SceneError&) {
        // A scene that loads another build-list scene the same way the game would.
    }
    return 0;
}
