#pragma once
// The real game in process for menu and tournament tests: the build list, every game type, the
// menu scene loaded first, and helpers that act on controls by path the way an input script
// does. The trace is kept as "<frame> <kind> <text>" lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/ui/text_label.hpp"
#include "support/game_config.hpp"

namespace menu_test {

using test_support::GameConfig;

class MenuRun {
  public:
    /// A fresh engine with the menu scene (build index 0) loaded; nothing has run yet.
    explicit MenuRun(std::uint64_t seed = 1) : engine(GameConfig(seed)) {
        test_support::CollectTrace(engine, trace);
        engine.LoadSceneNow(0);
    }

    host::Engine engine;
    std::vector<std::string> trace;

    /// The live object at `path`; throws when there is none.
    host::Object& At(const std::string& path) const {
        host::Object* o = engine.Find(path);
        if (o == nullptr) {
            throw std::runtime_error("no live object at " + path);
        }
        return *o;
    }
    /// Component T of the object at `path`; throws when it has none.
    template <class T>
    T& Get(const std::string& path) const {
        T* c = At(path).GetComponent<T>();
        if (c == nullptr) {
            throw std::runtime_error(path + " has no such component");
        }
        return *c;
    }
    /// Text of the label at `path`.
    std::string Text(const std::string& path) const { return Get<host::TextLabel>(path).text; }
    /// True when the object at `path` and its ancestors are shown.
    bool Shown(const std::string& path) const { return At(path).ActiveInHierarchy(); }

    /// Runs one frame with `actions` applied at its start.
    void Step(std::vector<host::UiAction> actions = {}) {
        host::FrameInput input;
        input.actions = std::move(actions);
        engine.Step(std::move(input));
    }
    /// Runs one frame with `touches` (screen pixels).
    void StepTouches(std::vector<host::Touch> touches) {
        host::FrameInput input;
        input.touches = std::move(touches);
        engine.Step(std::move(input));
    }
    /// Runs `n` frames without input.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
        }
    }
    /// Runs frames until build index `scene` has loaded, at most `limit` frames; false when
    /// it did not.
    bool RunUntilScene(int scene, int limit) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (engine.ActiveScene() == scene) {
                return true;
            }
        }
        return false;
    }

    /// A click on the button at `path`, in its own frame.
    void Click(const std::string& path) { Step({Action(host::UiAction::Kind::Click, path)}); }
    /// Types `text` into the field at `path` and confirms it, in its own frame.
    void Type(const std::string& path, const std::string& text, bool submit = true) {
        host::UiAction a = Action(host::UiAction::Kind::Text, path);
        a.text = text;
        a.submit = submit;
        Step({a});
    }
    /// Moves the slider at `path` to `value`, in its own frame.
    void Slide(const std::string& path, float value) {
        host::UiAction a = Action(host::UiAction::Kind::Slider, path);
        a.value = value;
        Step({a});
    }
    /// A pointer event on the object at `path`, in its own frame.
    void Pointer(host::UiAction::Kind kind, const std::string& path) { Step({Action(kind, path)}); }

    host::UiAction Action(host::UiAction::Kind kind, const std::string& path) const {
        host::UiAction a;
        a.kind = kind;
        a.target = host::Ref<host::Object>(At(path));
        return a;
    }

    /// Trace lines of `kind` whose text is exactly `text`.
    int Count(const std::string& kind, const std::string& text) const {
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const auto& l) {
            return l.substr(l.find(' ') + 1) == kind + " " + text;
        }));
    }
    /// Index of the first trace line from index `from` on that contains `text`, or -1.
    long IndexOf(const std::string& text, std::size_t from = 0) const {
        for (std::size_t i = from; i < trace.size(); ++i) {
            if (trace[i].find(text) != std::string::npos) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }
    /// Frame of the first trace line from index `from` on that contains `text`, or -1.
    long FrameOf(const std::string& text, std::size_t from = 0) const {
        const long i = IndexOf(text, from);
        return i < 0 ? -1 : std::stol(trace[static_cast<std::size_t>(i)]);
    }
    /// The texts of the log lines from trace index `from` on.
    std::vector<std::string> LogsFrom(std::size_t from) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < trace.size(); ++i) {
            const std::string rest = trace[i].substr(trace[i].find(' ') + 1);
            if (rest.rfind("log ", 0) == 0) {
                out.push_back(rest.substr(4));
            }
        }
        return out;
    }
};

/// Paths of the menu's controls.
inline const std::string kTournament = "Canvas/PanelTournament";
inline const std::string kBracket = "Canvas/PanelTournamentProgress";
inline const std::string kNameInput = "Canvas/PanelTournament/NameInput";

/// Path of bracket label i (0–14).
inline std::string BracketLabel(int i) {
    return kBracket + "/PlayerTextContainer/Player" + std::to_string(i + 1);
}

/// Opens the set-up, chooses the size by its button and types `names` in order.
inline void SetUpTournament(MenuRun& run, const std::vector<std::string>& names) {
    run.Click("Canvas/ButtonTournament");
    run.Click(kTournament + (names.size() == 8 ? "/ButtonEight" : "/ButtonFour"));
    for (const std::string& name : names) {
        run.Type(kNameInput, name);
    }
}

/// Fast matches from the open balance screen: one hit decides, few elements, and only fire and
/// earth, so that a launched fire crafts death; then the screen is closed. The menu's sliders
/// start from the scene's values in every menu scene, so a test sets them before every match.
inline void SetQuickBalance(MenuRun& run) {
    const std::string p = "Canvas/PanelBalance/";
    run.Slide(p + "MaxElementSlider", 5);
    run.Slide(p + "HealthSlider", 1);
    run.Slide(p + "FireStartRatioSlider", 1);
    run.Slide(p + "WaterStartRatioSlider", 0);
    run.Slide(p + "EarthStartRatioSlider", 2);
    run.Slide(p + "FireSpawnRatioSlider", 1);
    run.Slide(p + "WaterSpawnRatioSlider", 0);
    run.Slide(p + "EarthSpawnRatioSlider", 1);
    run.Click(p + "ButtonClose");
}

}  // namespace menu_test
