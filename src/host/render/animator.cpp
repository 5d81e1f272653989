/*
 * Shows a sprite per named state and declares the scene-file fields of both Animator and
 * SpriteRenderer. Awake hands the default state to Play, which looks the name up in the state list
 * and copies that state's sprite to the SpriteRenderer on the same object. The description checks
 * the default state against the same list through HasState.
 */
#include "host/render/animator.hpp"

#include <algorithm>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

void Animator::Awake() {
    if (!defaultState.empty()) {
        Play(defaultState);
    }
}

bool Animator::HasState(const std::string& state) const {
    return std::any_of(states.begin(), states.end(),
                       [&state](const AnimatorState& s) { return s.name == state; });
}

// When two states share a name, the first one wins. The state becomes current even on an object
// without a SpriteRenderer, which then shows nothing new.
void Animator::Play(const std::string& state) {
    for (const AnimatorState& s : states) {
        if (s.name == state) {
            current_ = state;
            if (auto* sr = GetObject().GetComponent<SpriteRenderer>()) {
                sr->sprite = s.sprite;
            }
            return;
        }
    }
    GetEngine().Log().Log("Animator on " + GetObject().name + " has no state \"" + state + "\"");
}

void Animator::Describe(TypeDescription<Animator>& d) {
    d.Field("states", &Animator::states);
    // An empty text means the value fits. With states "idle" and "run", a default of "jump" gives
    // a message that names "jump" and lists the other two.
    d.Field("defaultState", &Animator::defaultState).Fits([](const Animator& a) {
        if (a.defaultState.empty() || a.HasState(a.defaultState)) {
            return std::string();
        }
        std::vector<std::string> names;
        for (const AnimatorState& s : a.states) {
            names.push_back(s.name);
        }
        return "no state " + Quoted(a.defaultState) + " in \"states\"" +
               (names.empty() ? std::string(" (it has none)")
                              : " (there are: " + NameList(names) + ")");
    });
}

void SpriteRenderer::Describe(TypeDescription<SpriteRenderer>& d) {
    d.Field("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("size", &SpriteRenderer::size).Range(0.0, limits::kSize);
    d.Field("sortingOrder", &SpriteRenderer::sortingOrder).Range(-limits::kOrder, limits::kOrder);
    d.Field("enabled", &SpriteRenderer::enabled);
}

}  // namespace host
