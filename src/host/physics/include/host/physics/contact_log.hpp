#pragma once
// A development aid: writes a debug line for every contact its object begins, so that a trace
// shows where bodies met ("<object> hit <other> at (x, y)", world units, three decimals).

#include "host/core/component.hpp"

namespace host {

template <class C>
class TypeDescription;

class ContactLog : public Component {
  public:
    /// Logs the contact with the other object's name and this object's position.
    void OnCollisionEnter2D(Object& other) override;

    static void Describe(TypeDescription<ContactLog>& d);
};

}  // namespace host
