/*
 * Turns SDL events into what the engine takes once per frame: touches, held keys and an ordered
 * queue of UI actions. `Handle` sorts each event; mouse and finger events update the tracked
 * fingers and also drive one UI pointer, whose hover, press and drag state yields the pointer,
 * slider and click actions, while keys and text become whole-text actions for the focused field. A
 * mouse or finger press that skips a video is swallowed up to its release, so neither path sees
 * it. `TakeFrame` runs after the frame's events, since it reports the gathered state and resets
 * the per-frame part.
 */
#include "backends/sdl/sdl_input.hpp"

#include <algorithm>

#include "backends/sdl/page_field.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/slider_geometry.hpp"
#include "backends/sdl/text_fit.hpp"
#include "backends/sdl/ui_order.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/media/video_player.hpp"
#include "host/ui/button.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/slider.hpp"

namespace backends::sdl {

namespace {

// SDL finger ids are never negative, so the mouse cannot collide with a real finger.
constexpr SDL_FingerID kMouseFinger = -1;

bool Has(const std::vector<SDL_FingerID>& ids, SDL_FingerID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Erase(std::vector<SDL_FingerID>& ids, SDL_FingerID id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Needs the object to be active as well as focused, so a hidden field that kept its focus receives
// no typing.
host::InputField* FocusedField(host::Engine& engine) {
    for (host::Object* o : engine.Objects()) {
        if (auto* f = o->GetComponent<host::InputField>();
            f != nullptr && f->IsFocused() && o->ActiveInHierarchy()) {
            return f;
        }
    }
    return nullptr;
}

}  // namespace

// Events come in window units, while the letterbox works in output pixels, so the scale comes
// first. With a scale of 2, window point (100, 50) becomes output point (200, 100) before the
// letterbox maps it to the game's logical space.
host::Vec2 SdlInput::FromWindow(float x, float y) const {
    const host::Vec2 k = window_.OutputPerWindowPixel();
    return window_.CurrentLetterbox().ToLogical({x * k.x, y * k.y});
}

// Passes over ended and cancelled entries, which stay in the list until `TakeFrame` has reported
// them. The same SDL id can therefore go down again within a frame and get an entry of its own.
SdlInput::Finger* SdlInput::FindFinger(SDL_FingerID sdlId) {
    for (Finger& f : fingers_) {
        if (f.sdlId == sdlId && !f.ended && !f.canceled) {
            return &f;
        }
    }
    return nullptr;
}

void SdlInput::FingerDown(SDL_FingerID sdlId, host::Vec2 p) {
    if (FindFinger(sdlId) != nullptr) {
        return;
    }
    // The smallest id no finger holds, as players expect finger 0 to be the first one down.
    int id = 0;
    // Entries waiting to report their end still hold their id, so a new finger cannot take it too
    // early. With ids 0 and 2 in the list the new finger gets 1; once 0 has been reported and
    // removed, the next one gets 0.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.id == id; })) {
        ++id;
    }
    Finger f;
    f.sdlId = sdlId;
    f.id = id;
    f.position = p;
    fingers_.push_back(f);
}

void SdlInput::FingerMove(SDL_FingerID sdlId, host::Vec2 p) {
    if (Finger* f = FindFinger(sdlId)) {
        f->position = p;
        f->moved = true;
    }
}

// Only marks the entry: removing it here would lose the final phase, which `TakeFrame` has yet to
// report.
void SdlInput::FingerUp(SDL_FingerID sdlId, host::Vec2 p) {
    if (Finger* f = FindFinger(sdlId)) {
        f->position = p;
        f->ended = true;
    }
}

// Skips every active playing video, not just the first. The result tells the caller that the press
// is used up and must not reach the game or the controls.
bool SdlInput::SkipVideo(host::Engine& engine) {
    bool skipped = false;
    for (host::Object* o : engine.Objects()) {
        if (auto* v = o->GetComponent<host::VideoPlayer>();
            v != nullptr && v->IsPlaying() && o->ActiveInHierarchy()) {
            v->SkipToEnd();
            skipped = true;
        }
    }
    return skipped;
}

void SdlInput::Push(host::UiAction::Kind kind, host::Object& target) {
    host::UiAction a;
    a.kind = kind;
    a.target = host::Ref<host::Object>(target);
    actions_.push_back(std::move(a));
}

// Compares what is under the point with what was there at the last call, and queues an exit before
// the matching enter. While a slider is dragged it also queues a value on each call, even when the
// pointer has left the slider's rectangle, because the drag depends on `dragged_` and not on the
// hover.
void SdlInput::PointerMove(host::Engine& engine, host::Vec2 p) {
    host::Object* hit = UiObjectAt(engine, p);
    host::Object* was = hovered_.Get();
    if (hit != was) {
        if (was != nullptr) {
            Push(host::UiAction::Kind::PointerExit, *was);
        }
        if (hit != nullptr) {
            Push(host::UiAction::Kind::PointerEnter, *hit);
        }
        hovered_ = hit != nullptr ? host::Ref<host::Object>(*hit) : host::Ref<host::Object>();
    }
    if (host::Object* s = dragged_.Get()) {
        // Relies on `PointerDown`, which sets `dragged_` only after finding a slider on the
        // object.
        const auto* slider = s->GetComponent<host::Slider>();
        host::Vec2 centre;
        host::Vec2 size;
        UiRectOf(*s, centre, size);
        host::UiAction a;
        a.kind = host::UiAction::Kind::Slider;
        a.target = dragged_;
        // Maps the share of the track linearly onto the slider's range: with a minimum of 2, a
        // maximum of 10 and a share of 0.25 the value is 2 + 8 * 0.25 = 4.
        a.value = slider->minValue +
                  (slider->maxValue - slider->minValue) * SliderShareAt(centre, size, p.x);
        actions_.push_back(std::move(a));
    }
}

void SdlInput::PointerDown(host::Engine& engine, host::Vec2 p) {
    // Refreshes `hovered_` first: a finger lands without any earlier motion, so the last hover may
    // be out of date.
    PointerMove(engine, p);
    host::Object* target = hovered_.Get();
    if (target == nullptr) {
        return;
    }
    pressed_ = hovered_;
    Push(host::UiAction::Kind::PointerDown, *target);
    if (target->GetComponent<host::Slider>() != nullptr) {
        dragged_ = pressed_;
        // The second call sees `dragged_` set and queues a value at once, so a press on the track
        // moves the slider without waiting for motion. It comes after the press action, which
        // keeps the queue in order.
        PointerMove(engine, p);
    }
}

void SdlInput::PointerUp(host::Engine& engine, host::Vec2 p, bool leaves) {
    // The drag ends with the last move; the release only finds what the pointer is over.
    dragged_ = host::Ref<host::Object>();
    PointerMove(engine, p);
    if (host::Object* target = pressed_.Get()) {
        Push(host::UiAction::Kind::PointerUp, *target);
        // A click needs the release to be over the same object as the press, hence the hover
        // update above. Pressing a button and sliding off before letting go gives a pointer-up but
        // no click.
        if (target == hovered_.Get() && target->GetComponent<host::Button>() != nullptr) {
            Push(host::UiAction::Kind::Click, *target);
        }
    }
    pressed_ = host::Ref<host::Object>();
    // A lifted finger hovers over nothing; the mouse stays where it is.
    if (leaves) {
        if (host::Object* was = hovered_.Get()) {
            Push(host::UiAction::Kind::PointerExit, *was);
        }
        hovered_ = host::Ref<host::Object>();
    }
}

// Each action carries the field's whole new text, not the keystroke. Actions wait in the queue
// until the frame is taken, so several events in one frame build on `typedText_`: with "ab" in the
// field, typing "c" and then "d" queues "abc" and then "abcd". Starting from the field's own text
// each time would lose the "c".
void SdlInput::TypeInto(host::Engine& engine, const std::string& text, bool backspace,
                        bool submit) {
    host::InputField* field = FocusedField(engine);
    if (field == nullptr) {
        return;
    }
    host::Object& o = field->GetObject();
    if (typedField_.Get() != &o) {
        typedField_ = host::Ref<host::Object>(o);
        typedText_ = field->text;
    }
    if (backspace) {
        typedText_ = DropLastCharacter(typedText_);
    } else {
        typedText_ += text;
    }
    // The field counts its limit in characters; typing past it changes nothing.
    if (field->characterLimit > 0) {
        typedText_ = FirstCharacters(typedText_, field->characterLimit);
    }
    host::UiAction a;
    a.kind = host::UiAction::Kind::Text;
    a.target = typedField_;
    a.text = typedText_;
    a.submit = submit;
    actions_.push_back(std::move(a));
}

// Replaces the whole text instead of adding to it, and works on the shown field even before it has
// focus. Storing the result in `typedText_` lets keystrokes later in the same frame continue from
// it.
void SdlInput::SetFieldText(host::Engine& engine, const std::string& text, bool submit) {
    host::InputField* field = ShownField(engine);
    if (field == nullptr) {
        return;
    }
    host::Object& o = field->GetObject();
    if (!field->IsFocused()) {
        // Typing on the page focuses the field as a tap on it would, so its caret shows.
        Push(host::UiAction::Kind::PointerDown, o);
    }
    typedField_ = host::Ref<host::Object>(o);
    typedText_ = field->characterLimit > 0 ? FirstCharacters(text, field->characterLimit) : text;
    host::UiAction a;
    a.kind = host::UiAction::Kind::Text;
    a.target = typedField_;
    a.text = typedText_;
    a.submit = submit;
    actions_.push_back(std::move(a));
}

void SdlInput::Handle(const SDL_Event& e, host::Engine& engine) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            // Tested before the video skip, so switching to fullscreen leaves a playing clip
            // alone. Key repeats are ignored here, or holding the key would keep toggling the
            // window.
            if (key == SDLK_F11) {
                if (e.key.repeat == 0) {
                    window_.ToggleFullscreen();
                }
            } else if (e.key.repeat == 0 && SkipVideo(engine)) {
                // The key press skipped the clip and does nothing else.
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                TypeInto(engine, "", false, true);
            } else if (key == SDLK_BACKSPACE) {
                TypeInto(engine, "", true, false);
            }
            break;
        }
        case SDL_TEXTINPUT:
            TypeInto(engine, e.text.text, false, false);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;  // SDL's copy of a touch; the touch itself is handled
            }
            const host::Vec2 p =
                FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            FingerMove(kMouseFinger, p);
            // After a press that skipped a clip, the pointer stays frozen until the button is
            // released.
            if (!Has(swallowed_, kMouseFinger)) {
                PointerMove(engine, p);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const host::Vec2 p =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (SkipVideo(engine)) {
                swallowed_.push_back(kMouseFinger);
                break;
            }
            // With a touch device present the mouse still drives the controls through
            // `PointerDown`, but is not reported as a touch.
            if (SDL_GetNumTouchDevices() == 0) {
                FingerDown(kMouseFinger, p);
                framePointer_ = kMouseFinger;
            }
            PointerDown(engine, p);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const host::Vec2 p =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (Has(swallowed_, kMouseFinger)) {
                Erase(swallowed_, kMouseFinger);
                break;
            }
            FingerUp(kMouseFinger, p);
            PointerUp(engine, p, false);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;  // SDL's copy of a mouse press
            }
            // Finger positions are shares of the window's size (the game has one window).
            const host::Vec2 size = window_.WindowSize();
            const host::Vec2 p = FromWindow(e.tfinger.x * size.x, e.tfinger.y * size.y);
            const SDL_FingerID id = e.tfinger.fingerId;
            if (e.type == SDL_FINGERDOWN) {
                if (SkipVideo(engine)) {
                    swallowed_.push_back(id);
                    break;
                }
                FingerDown(id, p);
                // The first finger down becomes the pointer and later ones are touches only. When
                // it lifts, a finger already resting on the screen does not take over; the next
                // one to go down does.
                if (!pointerFinger_.has_value()) {
                    pointerFinger_ = id;
                    framePointer_ = id;
                    PointerDown(engine, p);
                }
            } else if (Has(swallowed_, id)) {
                if (e.type == SDL_FINGERUP) {
                    Erase(swallowed_, id);
                }
            } else if (e.type == SDL_FINGERMOTION) {
                FingerMove(id, p);
                if (pointerFinger_ == id) {
                    PointerMove(engine, p);
                }
            } else {
                FingerUp(id, p);
                if (pointerFinger_ == id) {
                    pointerFinger_.reset();
                    PointerUp(engine, p, true);
                }
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // A window that loses focus never hears the mouse button's release.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                for (Finger& f : fingers_) {
                    if (f.sdlId == kMouseFinger && !f.ended) {
                        f.canceled = true;
                    }
                }
            }
            break;
        default:
            break;
    }
}

// Reads the fingers without using up their pending start, so a later `TakeFrame` still reports
// `Began`. Movement is not told apart here: such a finger counts as stationary, at its newest
// position.
std::vector<host::Touch> SdlInput::Held() const {
    std::vector<host::Touch> held;
    for (const Finger& f : fingers_) {
        if (!f.ended && !f.canceled) {
            held.push_back(
                {f.id, f.position,
                 f.beganPending ? host::TouchPhase::Began : host::TouchPhase::Stationary});
        }
    }
    return held;
}

host::FrameInput SdlInput::TakeFrame() {
    host::FrameInput in;
    // The engine learns which touch the pointer is, so a finger the game holds drives no
    // control; the pointer stays that finger's through the frame it lifts in.
    if (framePointer_.has_value()) {
        // `framePointer_` is kept apart from `pointerFinger_` because the latter is already
        // cleared when the finger's release is handled, before this frame is taken.
        const auto f = std::find_if(fingers_.begin(), fingers_.end(),
                                    [&](const Finger& g) { return g.sdlId == *framePointer_; });
        if (f != fingers_.end()) {
            in.pointerFinger = f->id;
        }
        if (f == fingers_.end() || f->ended || f->canceled) {
            framePointer_.reset();
        }
    }
    // Each finger reports one phase per frame, with a pending start ahead of everything else. A
    // tap that begins and ends between two frames gives `Began` now and `Ended` in the next frame.
    for (Finger& f : fingers_) {
        host::TouchPhase phase = host::TouchPhase::Stationary;
        if (f.beganPending) {
            // A finger that went down and up between two frames still shows its start first.
            phase = host::TouchPhase::Began;
            f.beganPending = false;
        } else if (f.canceled) {
            phase = host::TouchPhase::Canceled;
        } else if (f.ended) {
            phase = host::TouchPhase::Ended;
        } else if (f.moved) {
            phase = host::TouchPhase::Moved;
        }
        f.moved = false;
        in.touches.push_back({f.id, f.position, phase});
    }
    // Goes by the phase just reported, not by the finger's flags: a finger that has ended but only
    // reported `Began` must stay for one more frame. Matching by id works because no two entries
    // share one.
    fingers_.erase(
        std::remove_if(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) {
                           const auto t = std::find_if(
                               in.touches.begin(), in.touches.end(),
                               [&](const host::Touch& touch) { return touch.fingerId == f.id; });
                           return t != in.touches.end() && (t->phase == host::TouchPhase::Ended ||
                                                            t->phase == host::TouchPhase::Canceled);
                       }),
        fingers_.end());
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const std::pair<SDL_Scancode, host::Key> mapping[] = {
        {SDL_SCANCODE_LEFT, host::Key::Left},    {SDL_SCANCODE_RIGHT, host::Key::Right},
        {SDL_SCANCODE_UP, host::Key::Up},        {SDL_SCANCODE_DOWN, host::Key::Down},
        {SDL_SCANCODE_RETURN, host::Key::Enter}, {SDL_SCANCODE_ESCAPE, host::Key::Escape},
        {SDL_SCANCODE_F11, host::Key::F11},      {SDL_SCANCODE_BACKSPACE, host::Key::Backspace}};
    for (const auto& [scancode, key] : mapping) {
        // Reads the current keyboard state, indexed by scancode, so a key pressed and released
        // between two frames does not appear here.
        if (keys[scancode] != 0) {
            in.heldKeys.insert(key);
        }
    }
    in.actions = std::move(actions_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // frame's actions.
    actions_.clear();
    // Forgetting the field makes the next frame's typing start again from the field's own text,
    // which picks up changes made elsewhere.
    typedField_ = host::Ref<host::Object>();
    typedText_.clear();
    return in;
}

}  // namespace backends::sdl
