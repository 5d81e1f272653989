#pragma once
// Plays named states; each state shows one sprite on the object's sprite renderer.

#include <string>
#include <vector>

#include "host/core/component.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {

template <class C>
class TypeDescription;

/// One animation state: its name and the sprite it shows.
struct AnimatorState {
    std::string name;
    SpriteRef sprite;
};

class Animator : public Component {
  public:
    std::vector<AnimatorState> states;  ///< the states a scene gives, by name
    std::string defaultState;           ///< played at creation when set

    void Awake() override;
    /// Plays the state named `state`; an unknown name leaves the look unchanged and logs it.
    void Play(const std::string& state);
    /// True when the scene gives a state named `state`.
    bool HasState(const std::string& state) const;
    /// Name of the state playing now (empty before the first `Play`).
    const std::string& CurrentState() const { return current_; }

    static void Describe(TypeDescription<Animator>& d);

  private:
    std::string current_;
};

}  // namespace host
