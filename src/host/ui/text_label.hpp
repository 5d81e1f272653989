#pragma once
// A UI text label drawn inside its object's `UiRect`.

#include <string>

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

namespace host {

template <class C>
class TypeDescription;

class TextLabel : public Component {
  public:
    enum class Align { Left, Center, Right };

    std::string text;        ///< shown as it is; shortened with "…" on screen if too long
    float fontSize = 36.0f;  ///< canvas pixels
    Color color;             ///< text colour
    Align alignment = Align::Center;
    bool bold = false;  ///< heavier outline for banners and titles

    /// Replaces the text.
    void SetText(std::string value) { text = std::move(value); }

    static void Describe(TypeDescription<TextLabel>& d);
};

}  // namespace host
