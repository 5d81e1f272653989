#pragma once
// Shows and hides the two goal barriers: `true` means player 1's ("BarrierP1", left), `false`
// player 2's ("BarrierP2", right). Both are down when a match starts.

#include <string_view>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerColliders : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerColliders> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the arena scene needs one";

    host::Ref<host::Object> barrierLeft;   ///< the barrier before "GoalP1"
    host::Ref<host::Object> barrierRight;  ///< the barrier before "GoalP2"

    /// Claims `Instance`.
    void Awake() override;
    /// Hides both barriers.
    void Start() override;
    /// Shows player 1's barrier when `player` is true, else player 2's.
    void ActivateBarrier(bool player);
    /// Hides player 1's barrier when `player` is true, else player 2's.
    void DeactivateBarrier(bool player);

    static void Describe(host::TypeDescription<ManagerColliders>& d);
};

}  // namespace cauldron
