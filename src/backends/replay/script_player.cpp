#include "backends/replay/script_player.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "host/scene/object_path.hpp"
#include "host/ui/button.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/slider.hpp"

namespace backends::replay {

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {
    // Events keep their file order within a frame; frames may be listed out of order, though
    // most scripts list them in order and need no sort.
    const auto byFrame = [](const ScriptEvent& a, const ScriptEvent& b) {
        return a.frame < b.frame;
    };
    if (!std::is_sorted(script_.events.begin(), script_.events.end(), byFrame)) {
        std::stable_sort(script_.events.begin(), script_.events.end(), byFrame);
    }
}

void ScriptPlayer::CheckWithin(long frames) const {
    // The earliest line of those past the end: the one to fix first.
    const ScriptEvent* first = nullptr;
    for (const ScriptEvent& e : script_.events) {
        if (e.frame >= frames && (first == nullptr || e.line < first->line)) {
            first = &e;
        }
    }
    if (first != nullptr) {
        Fail(*first, "frame " + std::to_string(first->frame) +
                         " is past the run's end: it plays frames 0 to " +
                         std::to_string(frames - 1) + " (see --frames)");
    }
}

long ScriptPlayer::LastFrame() const {
    return script_.events.empty() ? -1 : script_.events.back().frame;
}

void ScriptPlayer::Fail(const ScriptEvent& e, const std::string& what) const {
    throw InputScriptError(script_.name + ":" + std::to_string(e.line) + ": " + what);
}

host::Vec2 ScriptPlayer::ScreenPoint(const ScriptEvent& e, const host::Engine& engine) const {
    host::Vec2 p = e.point;
    if (e.inWorld) {
        const host::Camera* camera = host::Camera::Main(engine);
        if (camera == nullptr) {
            Fail(e, "a \"world\" point needs a camera in the scene; give the point as \"screen\"");
        }
        const host::Vec3 s = camera->WorldToScreenPoint(host::Vec3{e.point.x, e.point.y, 0.0f});
        p = {s.x, s.y};
    }
    // A finger cannot touch outside the screen; a point there would also reach the physics as
    // a launch of any size.
    const host::Vec2 size = engine.ScreenSize();
    if (!(p.x >= 0.0f && p.x <= size.x && p.y >= 0.0f && p.y <= size.y)) {
        char where[96];
        std::snprintf(where, sizeof where, "(%.6g, %.6g)", static_cast<double>(p.x),
                      static_cast<double>(p.y));
        Fail(e, std::string("the touch point ") + where + " is outside the " +
                    std::to_string(static_cast<int>(size.x)) + " x " +
                    std::to_string(static_cast<int>(size.y)) + " screen" +
                    (e.inWorld ? " (seen through the main camera)" : ""));
    }
    return p;
}

host::UiAction ScriptPlayer::Action(const ScriptEvent& e, host::Engine& engine) const {
    host::Object* target = engine.Find(e.target);
    if (target == nullptr) {
        Fail(e,
             "no live object " + host::Quoted(e.target) + " in frame " + std::to_string(e.frame));
    }
    // A player cannot reach a control that is not shown: a script that does would pass where
    // play cannot.
    if (!target->ActiveInHierarchy()) {
        Fail(e, host::Quoted(e.target) + " is hidden in frame " + std::to_string(e.frame) +
                    " (it or an object above it is inactive), so no player can reach it");
    }
    host::UiAction a;
    a.target = host::Ref<host::Object>(*target);
    switch (e.kind) {
        case ScriptEvent::Kind::Click:
            if (target->GetComponent<host::Button>() == nullptr) {
                Fail(e, host::Quoted(e.target) + " has no Button to click");
            }
            a.kind = host::UiAction::Kind::Click;
            break;
        case ScriptEvent::Kind::Text:
            if (target->GetComponent<host::InputField>() == nullptr) {
                Fail(e, host::Quoted(e.target) + " has no InputField to type into");
            }
            a.kind = host::UiAction::Kind::Text;
            a.text = e.text;
            a.submit = e.submit;
            break;
        case ScriptEvent::Kind::Slider:
            if (target->GetComponent<host::Slider>() == nullptr) {
                Fail(e, host::Quoted(e.target) + " has no Slider to move");
            }
            a.kind = host::UiAction::Kind::Slider;
            a.value = e.value;
            break;
        default:
            a.kind = e.pointer;
            break;
    }
    return a;
}

void ScriptPlayer::Append(std::vector<ScriptEvent> events) {
    for (ScriptEvent& e : events) {
        script_.events.push_back(std::move(e));
    }
}

host::FrameInput ScriptPlayer::NextFrame(host::Engine& engine) {
    const long frame = engine.Frame();
    // Fingers that ended or were canceled last frame are up now; the rest hold still unless
    // this frame moves them.
    host::FrameInput in;
    // This frame's touches by finger: a handful at most, so a list.
    std::vector<host::Touch> touched;
    auto touchOf = [&touched](int finger) {
        return std::find_if(touched.begin(), touched.end(),
                            [finger](const host::Touch& t) { return t.fingerId == finger; });
    };
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        const ScriptEvent& e = script_.events[next_++];
        if (e.frame < frame) {
            continue;  // a frame before the start scene ran (cannot happen from frame 0)
        }
        switch (e.kind) {
            case ScriptEvent::Kind::Touch: {
                const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                             [&](const Finger& f) { return f.id == e.finger; });
                const bool down = it != fingers_.end();
                if (touchOf(e.finger) != touched.end()) {
                    Fail(e, "finger " + std::to_string(e.finger) +
                                " already has an event in frame " + std::to_string(frame));
                }
                if (e.phase == host::TouchPhase::Began && down) {
                    Fail(e, "finger " + std::to_string(e.finger) + " is already down");
                }
                if (e.phase != host::TouchPhase::Began && !down) {
                    Fail(e, "finger " + std::to_string(e.finger) +
                                " is not down; its first event must be \"began\"");
                }
                const host::Vec2 p = ScreenPoint(e, engine);
                if (e.phase == host::TouchPhase::Began) {
                    fingers_.push_back({e.finger, p});
                } else {
                    it->position = p;
                }
                touched.push_back(host::Touch{e.finger, p, e.phase});
                break;
            }
            case ScriptEvent::Kind::Key:
                if (e.held) {
                    held_.insert(e.key);
                } else {
                    held_.erase(e.key);
                }
                break;
            default:
                if (e.kind == ScriptEvent::Kind::Pointer && e.pointerFinger) {
                    if (std::none_of(fingers_.begin(), fingers_.end(),
                                     [&](const Finger& f) { return f.id == e.finger; })) {
                        Fail(e, "finger " + std::to_string(e.finger) +
                                    " is not down; list the pointer event after the touch's "
                                    "\"began\"");
                    }
                    pointerFinger_ = e.finger;
                }
                in.actions.push_back(Action(e, engine));
                break;
        }
    }
    in.pointerFinger = pointerFinger_;
    for (const Finger& f : fingers_) {
        const auto t = touchOf(f.id);
        in.touches.push_back(
            t != touched.end() ? *t : host::Touch{f.id, f.position, host::TouchPhase::Stationary});
    }
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [&](const Finger& f) {
                                      const auto t = touchOf(f.id);
                                      return t != touched.end() &&
                                             (t->phase == host::TouchPhase::Ended ||
                                              t->phase == host::TouchPhase::Canceled);
                                  }),
                   fingers_.end());
    // The pointer's finger stays the pointer until it is up.
    if (pointerFinger_.has_value() &&
        std::none_of(fingers_.begin(), fingers_.end(),
                     [&](const Finger& f) { return f.id == *pointerFinger_; })) {
        pointerFinger_.reset();
    }
    in.heldKeys = held_;
#if defined(__GNUC__)
    // A long script was read long before it plays and has left the cache: ask for the next
    // frames' events now, while the engine steps, instead of waiting for them at the next call
    // (in a headless match that wait was a tenth of the frame).
    for (std::size_t k = next_; k < script_.events.size() && k < next_ + 4; ++k) {
        __builtin_prefetch(&script_.events[k]);
    }
#endif
    return in;
}

}  // namespace backends::replay
