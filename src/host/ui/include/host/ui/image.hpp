#pragma once
// A UI image: a sprite (or a plain colour) filling its object's `UiRect`, partly when
// `fillAmount` is below 1.

#include "host/core/component.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {

template <class C>
class TypeDescription;

class Image : public Component {
  public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    SpriteRef sprite;                          ///< empty draws a plain rectangle of `color`
    Color color;                               ///< tint
    FillMethod fillMethod = FillMethod::None;  ///< how a partial fill is drawn

    /// Share shown, 0–1.
    float FillAmount() const { return fillAmount_; }
    /// Sets the share shown, kept within 0–1.
    void SetFillAmount(float amount);

    static void Describe(TypeDescription<Image>& d);

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace host
