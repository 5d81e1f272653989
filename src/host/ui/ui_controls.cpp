// Behaviour of the UI controls: rectangles, images, labels, buttons, sliders, input fields.

#include <algorithm>
#include <cmath>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/text_label.hpp"

namespace host {

void Canvas::Describe(TypeDescription<Canvas>& d) {
    d.Field("sortingOrder", &Canvas::sortingOrder).Range(-limits::kOrder, limits::kOrder);
}

// Compares the distance from the centre with half the scaled size on each axis; a point exactly on
// an edge counts as inside.
bool UiRect::Contains(Vec2 p) const {
    const Vec3 c = GetObject().Position();
    const Vec3 s = GetObject().LossyScale();
    // The scale's sign is dropped so that a mirrored object can still be hit: width 100 at scale
    // -2 reaches 100 either side of the centre.
    return std::fabs(p.x - c.x) <= size.x * std::fabs(s.x) * 0.5f &&
           std::fabs(p.y - c.y) <= size.y * std::fabs(s.y) * 0.5f;
}

void UiRect::Describe(TypeDescription<UiRect>& d) {
    d.Field("size", &UiRect::size).Range(0.0, limits::kPixels);
}

void Image::SetFillAmount(float amount) {
    // Out-of-range amounts end at the nearer limit: 1.3 is stored as 1.
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Describe(TypeDescription<Image>& d) {
    d.Field("sprite", &Image::sprite);
    d.Field("color", &Image::color);
    d.Field("fillMethod", &Image::fillMethod);
    d.Property("fillAmount", &Image::SetFillAmount).Range(0.0, 1.0);
    d.Field("enabled", &Image::enabled);
}

void TextLabel::Describe(TypeDescription<TextLabel>& d) {
    d.Field("text", &TextLabel::text);
    d.Field("fontSize", &TextLabel::fontSize).Positive(1000.0);
    d.Field("color", &TextLabel::color);
    d.Field("alignment", &TextLabel::alignment);
    d.Field("bold", &TextLabel::bold);
    d.Field("facing", &TextLabel::facing);
}

void Button::Click() {
    // The conditions are checked at the moment of the click; a refused click is dropped, not kept
    // for later.
    if (!interactable || !enabled || !GetObject().ActiveInHierarchy()) {
        return;
    }
    onClick.Invoke();
}

void Button::Describe(TypeDescription<Button>& d) {
    d.Field("onClick", &Button::onClick);
    d.Field("interactable", &Button::interactable);
}

void Slider::SetValue(float value) {
    // `std::clamp` needs its bounds in order, so the ends are sorted here and a reversed range
    // still works.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        v = std::round(v);
    }
    // Compared after clamping and rounding: with whole numbers, a move from 3 to 3.4 rounds back
    // to 3 and stays silent.
    if (v == value_) {
        return;
    }
    // Stored before the handlers run, so a handler that reads `Value` sees the new number, and one
    // that sets the same value again returns early.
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
    // The first case avoids dividing by zero. With reversed ends both differences change sign:
    // from 10 to 0, 7.5 gives -2.5 / -10 = 0.25.
    return maxValue == minValue
               ? 0.0f
               : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Describe(TypeDescription<Slider>& d) {
    d.Field("minValue", &Slider::minValue).Range(-limits::kCount, limits::kCount);
    d.Field("maxValue", &Slider::maxValue).Range(-limits::kCount, limits::kCount);
    d.Field("wholeNumbers", &Slider::wholeNumbers);
    // Bound to the raw setter, not `SetValue`, which would clamp against a range not yet read and
    // run handlers during loading.
    d.Property("value", &Slider::SetInitialValue).Range(-limits::kCount, limits::kCount);
    d.Field("onValueChanged", &Slider::onValueChanged);
}

void InputField::SetText(std::string value) {
    if (characterLimit > 0) {
        // The limit counts characters, not bytes: cutting inside a UTF-8 sequence would leave
        // a broken name behind.
        int count = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const bool starts = (static_cast<unsigned char>(value[i]) & 0xC0u) != 0x80u;
            // Counts only bytes that begin a character, and cuts just before the first one over
            // the limit, so the last kept character stays whole.
            if (starts && ++count > characterLimit) {
                value.resize(i);
                break;
            }
        }
    }
    text = std::move(value);
}

void InputField::Select() {
    // Only one field of the scene takes keystrokes.
    for (Object* o : GetEngine().Objects()) {
        // Skips itself, so selecting a field that already has the focus leaves it focused
        // throughout.
        if (auto* other = o->GetComponent<InputField>(); other != nullptr && other != this) {
            other->Deactivate();
        }
    }
    focused_ = true;
}

void InputField::ActivateInputField() {
    Select();
}

void InputField::Type(const std::string& value, bool submit) {
    // Stored first so that the handlers receive the limited text; it stays replaced even when
    // `Submit` returns early for a hidden object.
    SetText(value);
    if (submit) {
        Submit();
    }
}

void InputField::Submit() {
    if (!GetObject().ActiveInHierarchy()) {
        return;
    }
    onSubmit.Invoke(text);
}

void InputField::Describe(TypeDescription<InputField>& d) {
    d.Field("text", &InputField::text);
    d.Field("placeholder", &InputField::placeholder);
    d.Field("characterLimit", &InputField::characterLimit).Range(0, 1000);
    d.Field("fontSize", &InputField::fontSize).Positive(1000.0);
    d.Field("onSubmit", &InputField::onSubmit);
}

}  // namespace host
