#pragma once
// Keep-alive: marks its scene object to survive scene loads (it does not remove duplicates).

#include "host/core/component.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class DontDestroy : public host::Component {
  public:
    /// Marks the object (its root, for a child) to survive scene loads.
    void Awake() override;

    static void Describe(host::TypeDescription<DontDestroy>& d);
};

}  // namespace cauldron
