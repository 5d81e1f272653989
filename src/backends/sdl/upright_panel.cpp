#include "backends/sdl/upright_panel.hpp"

#include <algorithm>
#include <utility>

#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/ui_order.hpp"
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

void UprightFit::Place(host::Vec2& centre, host::Vec2& size) const {
    TurnAbout(pivot, quarterTurns, centre, size);
    centre = anchor + (centre - pivot) * scale;
    size = size * scale;
}

UprightFit FitUpright(const host::Object& panel, float coveredTop) {
    UprightFit fit;
    fit.quarterTurns = QuarterTurnsUpright(panel);
    host::Vec2 size;
    UiRectOf(panel, fit.pivot, size);
    fit.anchor = fit.pivot;
    host::Vec2 centre = fit.pivot;
    TurnAbout(fit.pivot, fit.quarterTurns, centre, size);
    // Whatever the page says: nothing (or not a number) covers nothing, and half the screen
    // is the most that can be covered.
    const float covered = coveredTop > 0.0f ? std::min(coveredTop, kLogicalHeight * 0.5f) : 0.0f;
    if (covered == 0.0f || size.y <= 0.0f) {
        return fit;
    }
    const float bottom = fit.pivot.y - size.y * 0.5f;
    const float room = kLogicalHeight - covered - kUprightGap - bottom;
    if (room >= size.y) {
        return fit;
    }
    fit.scale = std::max(room, 1.0f) / size.y;
    fit.anchor.y = bottom + size.y * fit.scale * 0.5f;
    return fit;
}

}  // namespace backends::sdl
