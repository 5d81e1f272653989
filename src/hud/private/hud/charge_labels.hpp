#pragma once
// A number beside every charged energy element: the charge, which is the damage it will deal
// when it strikes a cauldron. Labels are copies of a template kept under the canvas, one per
// charged element, and follow their elements every frame.

#include <vector>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ChargeLabels : public host::Component {
  public:
    host::TemplateRef label;          ///< a UI object with a `TextLabel`, copied as needed
    host::Ref<host::Object> canvas;   ///< the canvas the copies are put under
    host::Vec2 offset{44.0f, 44.0f};  ///< from the element's centre to the label's, pixels

    /// Places, fills, shows and hides the labels for this frame's charged elements.
    void Update() override;

    static void Describe(host::TypeDescription<ChargeLabels>& d);

  private:
    host::Object& LabelAt(std::size_t index);

    std::vector<host::Ref<host::Object>> pool_;
};

}  // namespace cauldron
