#pragma once
// A UI slider between `minValue` and `maxValue`; whole numbers only when asked.

#include "host/core/component.hpp"
#include "host/core/event.hpp"

namespace host {

template <class C>
class TypeDescription;

class Slider : public Component {
  public:
    float minValue = 0.0f;        ///< left end
    float maxValue = 1.0f;        ///< right end
    bool wholeNumbers = false;    ///< values are rounded to whole numbers
    Event<float> onValueChanged;  ///< handlers run when the value changes

    /// Brings the scene's value within the range (rounded when whole numbers), silently.
    void Awake() override;
    /// The current value.
    float Value() const { return value_; }
    /// Sets the value, kept within the range (and rounded when whole numbers); runs the
    /// handlers when it changed.
    void SetValue(float value);
    /// A player's slider move reaches the slider as `SetValue`.
    void OnSliderSet(float value) override { SetValue(value); }
    /// Share of the range the value stands at, 0–1 (for drawing).
    float NormalizedValue() const;

    static void Describe(TypeDescription<Slider>& d);

  private:
    void SetInitialValue(float value);
    float value_ = 0.0f;
};

}  // namespace host
