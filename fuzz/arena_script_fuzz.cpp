// An input script from outside played in the arena: the script is parsed, and when it passes,
// the arena scene is built afresh and played with it for the frames the script covers (at
// most kMaxFrames). Touches, clicks, sliders and keys reach the game's own components; only
// `InputScriptError` and `SceneError` may end a run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_config.hpp"
#include "app/game_types.hpp"
#include "backends/replay/input_script.hpp"
#include "backends/replay/script_player.hpp"
#include "host/core/engine.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"

namespace {

// Two seconds of play: enough for a drag, a launch, a craft and its effect.
constexpr long kMaxFrames = 120;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    backends::replay::InputScript script;
    try {
        script = backends::replay::ParseInputScriptText(text, "fuzz.jsonl");
    } catch (const backends::replay::InputScriptError&) {
        return 0;
    }
    // The arena file is parsed once; each run builds it on a fresh engine, so that frames
    // count from 0 as in a headless run.
    static const auto arena = host::ParseSceneFile(app::BuildList()[app::kArenaScene],
                                                   app::GameTypes(), app::GameAssets());
    host::Engine engine(app::GameConfig());
    backends::replay::ScriptPlayer player(std::move(script));
    try {
        host::BuildSceneObjects(engine, arena);
        const long frames = std::min(player.LastFrame() + 1, kMaxFrames);
        while (engine.Frame() < frames) {
            engine.Step(player.NextFrame(engine));
        }
    } catch (const backends::replay::InputScriptError&) {
    } catch (const host::SceneError&) {
    }
    return 0;
}
