/*
 * Clamps a slider's value to its range, rounds it when asked and reports changes. The scene's
 * value is first stored raw, then `Awake` adjusts it without running handlers; later sets notify
 * only on a difference.
 */
#include "host/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "host/scene/type_registry.hpp"

namespace host {

void Slider::SetValue(float value) {
    // The ends are ordered first because `std::clamp` requires low ≤ high, while a scene may give
    // `minValue` above `maxValue`.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        v = std::round(v);
    }
    if (v == value_) {
        return;
    }
    value_ = v;
    onValueChanged.Invoke(v);
}

void Slider::SetInitialValue(float value) {
    value_ = value;
    // The range fields may come after the value in a file; Awake keeps it within them.
}

void Slider::Awake() {
    value_ = std::clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        value_ = std::round(value_);
    }
}

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, 7.5 gives 0.25.
    return maxValue == minValue
               ? 0.0f
               : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Describe(TypeDescription<Slider>& d) {
    d.Field("minValue", &Slider::minValue).Range(-limits::kCount, limits::kCount);
    d.Field("maxValue", &Slider::maxValue).Range(-limits::kCount, limits::kCount);
    d.Field("wholeNumbers", &Slider::wholeNumbers);
    d.Property("value", &Slider::SetInitialValue).Range(-limits::kCount, limits::kCount);
    d.Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace host
