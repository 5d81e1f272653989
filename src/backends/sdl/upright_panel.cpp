#include "backends/sdl/upright_panel.hpp"

#include <utility>

#include "host/core/object.hpp"
#include "host/ui/text_label.hpp"

namespace backends::sdl {

int QuarterTurnsUpright(const host::Object& panel) {
    if (const auto* label = panel.GetComponent<host::TextLabel>()) {
        if (label->facing == host::TextLabel::Facing::LeftEnd) {
            return 1;
        }
        if (label->facing == host::TextLabel::Facing::RightEnd) {
            return -1;
        }
    }
    for (const host::Object* child : panel.Children()) {
        if (const int turns = QuarterTurnsUpright(*child); turns != 0) {
            return turns;
        }
    }
    return 0;
}

void TurnAbout(host::Vec2 pivot, int quarterTurns, host::Vec2& centre, host::Vec2& size) {
    if (quarterTurns == 0) {
        return;
    }
    // Laid out for the left end's reader, "up" is +x and "right" is -y; upright, they are +y
    // and +x. The right end's reader is the mirror of that.
    const float dx = centre.x - pivot.x;
    const float dy = centre.y - pivot.y;
    centre = quarterTurns > 0 ? host::Vec2{pivot.x - dy, pivot.y + dx}
                              : host::Vec2{pivot.x + dy, pivot.y - dx};
    std::swap(size.x, size.y);
}

}  // namespace backends::sdl
