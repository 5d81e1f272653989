#include "app/own_bands.hpp"

#include <algorithm>

#include "host/core/object.hpp"
#include "host/render/line_renderer.hpp"
#include "input/multiple_touch.hpp"

namespace app {

namespace {

backends::sdl::LineStandIn Band(const cauldron::MultipleTouch& touch,
                                const host::LineRenderer& band, const host::Object& element,
                                host::Vec3 finger, bool leftHalf) {
    const cauldron::BandLook look = touch.LookOf(band, leftHalf);
    return {&band,           true,          element.Position(), finger,
            look.startWidth, look.endWidth, look.startColor,    look.endColor};
}

}  // namespace

std::vector<backends::sdl::LineStandIn> OwnBands(const OnlineSession& session,
                                                 const std::vector<host::Touch>& held) {
    std::vector<backends::sdl::LineStandIn> bands;
    const cauldron::MultipleTouch* touch = cauldron::MultipleTouch::Instance.Get();
    if (touch == nullptr) {
        return bands;
    }
    const long next = session.Steps().Next();
    const int first = session.Steps().Side() * Lockstep::kFingersPerSide;
    // A finger whose touch-down the match has played, and whose number it still holds.
    const auto playing = [&](const host::Touch& t) {
        const int number = t.phase == host::TouchPhase::Began ? -1 : session.NumberOf(t.fingerId);
        return number >= 0 && session.Sent(number).down && session.Sent(number).began < next
                   ? number
                   : -1;
    };

    // The pulls the match plays: at the live finger while it is down; once it lifted, the band
    // is gone at once though the launch comes a few frames later.
    std::vector<const host::Object*> pulled;
    for (const auto& gesture : touch->gestures) {
        const int number = gesture->touchId - first;
        const host::LineRenderer* band = gesture->lrElement.Get();
        const host::Object* element = gesture->element.Get();
        if (number < 0 || number >= kFingersPerPhone || band == nullptr || element == nullptr) {
            continue;  // the other player's
        }
        pulled.push_back(element);
        const auto live = std::find_if(held.begin(), held.end(),
                                       [&](const host::Touch& t) { return playing(t) == number; });
        if (live == held.end()) {
            bands.push_back({band, false});
            continue;
        }
        bands.push_back(Band(*touch, *band, *element, touch->WorldPoint(live->position),
                             gesture->posOrigin.x < 0.0f));
    }

    // Touch-downs on their way: the element each will take, as the match stands now.
    for (const host::Touch& t : held) {
        host::Vec2 downAt = t.position;
        if (t.phase != host::TouchPhase::Began) {
            const int number = session.NumberOf(t.fingerId);
            if (number < 0 || !session.Sent(number).down || session.Sent(number).began < next) {
                continue;  // not sent (down before the match), or its pull is played above
            }
            downAt = {static_cast<float>(session.Sent(number).downX),
                      static_cast<float>(session.Sent(number).downY)};
        }
        const host::Vec3 world = touch->WorldPoint(downAt);
        const host::Object* element = touch->ElementInReach(first, world);
        if (element == nullptr ||
            std::find(pulled.begin(), pulled.end(), element) != pulled.end()) {
            continue;
        }
        const host::LineRenderer* band = element->GetComponent<host::LineRenderer>();
        if (band == nullptr) {
            continue;
        }
        pulled.push_back(element);
        bands.push_back(
            Band(*touch, *band, *element, touch->WorldPoint(t.position), world.x < 0.0f));
    }
    return bands;
}

}  // namespace app
