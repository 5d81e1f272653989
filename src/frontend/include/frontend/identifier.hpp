#pragma once
// A label that always shows the name of its own scene object.

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/ui/text_label.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class Identifier : public host::Component {
  public:
    host::Ref<host::TextLabel> text;  ///< the label that shows the name

    /// Sets the label's text to this object's current name.
    void Update() override;

    static void Describe(host::TypeDescription<Identifier>& d);
};

}  // namespace cauldron
