#pragma once
// A UI text label drawn inside its object's `UiRect`.

#include <string>

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

namespace host {

template <class C>
class TypeDescription;

class TextLabel final : public Component {
  public:
    enum class Align { Left, Center, Right };
    /// Which way the text reads, for players at the two short ends of a landscape screen.
    enum class Facing {
        Up,        ///< upright, for a reader below the screen
        LeftEnd,   ///< turned a quarter so that a reader at the left end reads it
        RightEnd,  ///< turned a quarter the other way, for a reader at the right end
        BothEnds,  ///< drawn twice: the left half of the rectangle turned left, the right half
                   ///< right
    };

    std::string text;        ///< shown as it is; shortened with "…" on screen if too long
    float fontSize = 36.0f;  ///< canvas pixels
    Color color;             ///< text colour
    Align alignment = Align::Center;
    bool bold = false;           ///< heavier outline for banners and titles
    Facing facing = Facing::Up;  ///< turned lines run along the rectangle's height

    /// Replaces the text.
    void SetText(std::string value) { text = std::move(value); }

    static void Describe(TypeDescription<TextLabel>& d);
};

}  // namespace host
