#pragma once
// Plays one arena match in process until the arena scene ends: launches a fire element into
// an earth element, then the crafted death element into the goal of the side that is to lose.
// Touches are computed from the live element positions, so the match ends whatever the random
// start positions are.

#include <cmath>
#include <string>
#include <vector>

#include "host/render/camera.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "shared/recipe.hpp"
#include "support/menu_run.hpp"

namespace menu_test {

/// Which side should win the match.
enum class Side { Player1, Player2 };

class ArenaPlayer {
  public:
    explicit ArenaPlayer(MenuRun& run) : run_(run) {}

    /// Plays until the arena is left (the match end loads the winner scene); false when that
    /// did not happen within `limit` frames.
    bool PlayMatch(Side winner, int limit = 60 * 90) {
        // Player 1 wins when player 2's goal takes the damage.
        const host::Vec3 goal = winner == Side::Player1 ? Goal("GoalP2") : Goal("GoalP1");
        for (int frame = 0; frame < limit; ++frame) {
            if (run_.engine.ActiveScene() != 1) {
                return true;
            }
            if (!ended_ && run_.engine.Find("Canvas/Banner") != nullptr &&
                run_.engine.Find("Canvas/Banner")->ActiveSelf()) {
                ended_ = true;  // the banner shows: the match is decided, wait for the load
                banner = run_.Text("Canvas/Banner/BannerText");
            }
            if (ended_ || frame % 20 != 0) {
                run_.Step();
                continue;
            }
            // Death into the goal; else fire into earth to craft one; else whatever lies
            // there goes at the goal (a charged energy element damages it too).
            if (auto* death = First(cauldron::Recipe::Elements::death)) {
                Launch(*death, goal);
            } else if (auto* fire = First(cauldron::Recipe::Elements::fire);
                       fire != nullptr && First(cauldron::Recipe::Elements::earth) != nullptr) {
                Launch(*fire, First(cauldron::Recipe::Elements::earth)->Position());
            } else if (auto* any = FirstElement()) {
                Launch(*any, goal);
            } else {
                run_.Step();
            }
        }
        return run_.engine.ActiveScene() != 1;
    }

    std::string banner;  ///< the match-end banner's text, once it showed

  private:
    host::Vec3 Goal(const std::string& name) const { return run_.At(name).Position(); }

    host::Object* FirstElement() const {
        for (const auto& e : cauldron::ElementRegistry::Instance->elements) {
            if (e.Get() != nullptr) {
                return e.Get();
            }
        }
        return nullptr;
    }

    host::Object* First(cauldron::Recipe::Elements kind) const {
        for (const auto& e : cauldron::ElementRegistry::Instance->elements) {
            host::Object* o = e.Get();
            const auto* c = o != nullptr ? o->GetComponent<cauldron::ElementController>() : nullptr;
            if (c != nullptr && c->Element() == kind) {
                return o;
            }
        }
        return nullptr;
    }

    // A slingshot pull from the element's spot away from `target`, held a few frames, then
    // released: the element flies toward `target` fast enough to get there.
    void Launch(const host::Object& element, host::Vec3 target) {
        const host::Camera& camera = *host::Camera::Main(run_.engine);
        const host::Vec3 from = element.Position();
        const host::Vec3 to = target - from;
        const float distance = std::sqrt(to.x * to.x + to.y * to.y);
        if (distance < 0.001f) {
            run_.Step();
            return;
        }
        const float pull = std::fmin(std::fmax(distance * 0.3f, 1.0f), 4.0f);
        const host::Vec3 finger{from.x - to.x / distance * pull, from.y - to.y / distance * pull,
                                0.0f};
        const auto screen = [&camera](host::Vec3 w) { return camera.WorldToScreenPoint(w).XY(); };
        const int finger0 = nextFinger_++;
        run_.StepTouches({{finger0, screen(from), host::TouchPhase::Began}});
        for (int i = 0; i < 3; ++i) {
            run_.StepTouches({{finger0, screen(finger), host::TouchPhase::Moved}});
        }
        run_.StepTouches({{finger0, screen(finger), host::TouchPhase::Ended}});
    }

    MenuRun& run_;
    bool ended_ = false;
    int nextFinger_ = 0;
};

}  // namespace menu_test
