#pragma once
// A player's goal, the cauldron one side defends: the rules and the computer player know whose
// goal an object is by this value, not by the object's name. An object tagged "Goal" carries
// one.

#include "host/core/component.hpp"
#include "shared/opponent_level.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class Goal : public host::Component {
  public:
    Side side = Side::player1;  ///< whose goal: a hit on it is that player's damage

    static void Describe(host::TypeDescription<Goal>& d);
};

}  // namespace cauldron
