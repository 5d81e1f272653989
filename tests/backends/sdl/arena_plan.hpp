#pragma once
// Plans scripted play in the arena for the screenshot tests: which element to take, where to
// pull it so that it flies at a target, and how to play on until something happens. Every plan
// is checked by playing it in process first, so a test knows the frame its picture must show.

#include <functional>
#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/animator.hpp"
#include "screenshot_fixture.hpp"

namespace sdl_test {

/// Live elements (tag "Element") whose animator plays `state` ("Fire", "Death", …).
inline std::vector<host::Object*> ElementsOf(host::Engine& engine, const std::string& state) {
    std::vector<host::Object*> out;
    for (host::Object* o : engine.Objects()) {
        if (o->tag != "Element" || !o->ActiveInHierarchy()) {
            continue;
        }
        if (const auto* a = o->GetComponent<host::Animator>();
            a != nullptr && a->CurrentState() == state) {
            out.push_back(o);
        }
    }
    return out;
}

/// The script lines of a slingshot: a finger goes down on the element at `from` (world) in
/// `frame`, pulls back over six frames to the point that aims it at `target` with a pull of
/// `pull` world units, and lets go (frame + 8). The aim point is the finger mirrored through
/// the touch-down point, so the finger goes to the far side of the element from the target.
inline std::string Slingshot(Sim& sim, long frame, int finger, host::Vec3 from, host::Vec3 target,
                             float pull) {
    const host::Vec3 dir = (target - from).Normalized();
    const host::Vec3 back = from - dir * pull;
    std::string lines = TouchLine(frame, finger, "began", sim.ScreenOf(from));
    for (int i = 1; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        lines += TouchLine(frame + i, finger, "moved", sim.ScreenOf(from + (back - from) * t));
    }
    lines += TouchLine(frame + 8, finger, "ended", sim.ScreenOf(back));
    return lines;
}

/// Plays `shot` in process up to `limit` frames and returns the first frame after which
/// `happened` holds, or -1 (no other `Sim` may be alive meanwhile).
inline long FirstFrameWhere(const Shot& shot, long limit,
                            const std::function<bool(Sim&)>& happened) {
    Sim sim(shot);
    for (long f = 1; f <= limit; ++f) {
        sim.RunTo(f);
        if (happened(sim)) {
            return f;
        }
    }
    return -1;
}

}  // namespace sdl_test
