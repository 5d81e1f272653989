/*
 * Turns SDL events into the input of one frame. `Handle` feeds two records side by side:
 * `fingers_`, the touches the game sees, and `actions_`, what the pointer and keyboard do to the
 * user interface. Both build up until `TakeFrame` hands them over and resets what belongs to that
 * frame. Events are matched against the engine's objects as they stand when `Handle` runs, while
 * the resulting actions only wait in the queue. A press that skips a playing video is kept out of
 * both records until its release.
 */
#include "host/sdl/sdl_input.hpp"

#include <algorithm>

#include "host/button.hpp"
#include "host/engine.hpp"
#include "host/input_field.hpp"
#include "host/object.hpp"
#include "host/sdl/scene_renderer.hpp"
#include "host/sdl/slider_geometry.hpp"
#include "host/sdl/text_fit.hpp"
#include "host/sdl/ui_order.hpp"
#include "host/slider.hpp"
#include "host/video_player.hpp"

namespace host::sdl {

namespace {

// SDL finger ids are never negative, so the mouse cannot collide with a real finger.
constexpr SDL_FingerID kMouseFinger = -1;

bool Has(const std::vector<SDL_FingerID>& ids, SDL_FingerID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Erase(std::vector<SDL_FingerID>& ids, SDL_FingerID id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Takes the first match in the engine's object order. A field that is focused but inactive in the
// hierarchy is passed over, so typing does not reach it.
InputField* FocusedField(Engine& engine) {
    for (Object* o : engine.Objects()) {
        if (auto* f = o->GetComponent<InputField>();
            f != nullptr && f->IsFocused() && o->ActiveInHierarchy()) {
            return f;
        }
    }
    return nullptr;
}

}  // namespace

// Mouse events count window pixels, while the letterbox works in output pixels, so the scale comes
// first: at 2 output pixels per window pixel, (100, 50) becomes (200, 100) before `ToLogical`.
Vec2 SdlInput::FromWindow(float x, float y) const {
    const Vec2 k = window_.OutputPerWindowPixel();
    return window_.CurrentLetterbox().ToLogical({x * k.x, y * k.y});
}

// Ended and canceled fingers stay in `fingers_` until `TakeFrame` has reported them, but are not
// found here. The same SDL id can therefore go down again within one frame and get an entry of its
// own.
SdlInput::Finger* SdlInput::FindFinger(SDL_FingerID sdlId) {
    for (Finger& f : fingers_) {
        if (f.sdlId == sdlId && !f.ended && !f.canceled) {
            return &f;
        }
    }
    return nullptr;
}

void SdlInput::FingerDown(SDL_FingerID sdlId, Vec2 p) {
    if (FindFinger(sdlId) != nullptr) {
        return;
    }
    // The smallest id no finger holds, as players expect finger 0 to be the first one down.
    int id = 0;
    // Fingers that have ended but are not yet reported still hold their ids, so no two entries
    // share one; `TakeFrame` relies on this when it matches touches to fingers by id. With 0 and 2
    // taken, the new finger gets 1.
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

// Several moves within a frame merge into one: the last position stays and `moved` is set once. An
// unknown id is ignored, which is the case for a mouse moving with no button held.
void SdlInput::FingerMove(SDL_FingerID sdlId, Vec2 p) {
    if (Finger* f = FindFinger(sdlId)) {
        f->position = p;
        f->moved = true;
    }
}

// Only marks the finger. The entry has to survive until `TakeFrame` has reported its end.
void SdlInput::FingerUp(SDL_FingerID sdlId, Vec2 p) {
    if (Finger* f = FindFinger(sdlId)) {
        f->position = p;
        f->ended = true;
    }
}

// Skips every active playing video, not just the first. The result tells `Handle` that the press
// is used up and must not reach the game or the interface as well.
bool SdlInput::SkipVideo(Engine& engine) {
    bool skipped = false;
    for (Object* o : engine.Objects()) {
        if (auto* v = o->GetComponent<VideoPlayer>();
            v != nullptr && v->IsPlaying() && o->ActiveInHierarchy()) {
            v->SkipToEnd();
            skipped = true;
        }
    }
    return skipped;
}

void SdlInput::Push(UiAction::Kind kind, Object& target) {
    UiAction a;
    a.kind = kind;
    a.target = Ref<Object>(target);
    actions_.push_back(std::move(a));
}

// Queues an exit before the matching enter, and neither while the pointer stays on the same
// object. During a slider drag it also queues a new value on each call, even when the pointer has
// left the slider, since the drag follows `dragged_` and not the hovered object.
void SdlInput::PointerMove(Engine& engine, Vec2 p) {
    Object* hit = UiObjectAt(engine, p);
    Object* was = hovered_.Get();
    if (hit != was) {
        if (was != nullptr) {
            Push(UiAction::Kind::PointerExit, *was);
        }
        if (hit != nullptr) {
            Push(UiAction::Kind::PointerEnter, *hit);
        }
        hovered_ = hit != nullptr ? Ref<Object>(*hit) : Ref<Object>();
    }
    if (Object* s = dragged_.Get()) {
        const auto* slider = s->GetComponent<Slider>();
        Vec2 centre;
        Vec2 size;
        UiRectOf(*s, centre, size);
        UiAction a;
        a.kind = UiAction::Kind::Slider;
        a.target = dragged_;
        // The share along the slider is mapped onto its range: from -10 to 10, a share of 0.25
        // gives -10 + 20 * 0.25 = -5.
        a.value = slider->minValue +
                  (slider->maxValue - slider->minValue) * SliderShareAt(centre, size, p.x);
        actions_.push_back(std::move(a));
    }
}

void SdlInput::PointerDown(Engine& engine, Vec2 p) {
    // A finger may land without any earlier motion, so the hovered object is brought up to date
    // first. The enter is then queued ahead of the press.
    PointerMove(engine, p);
    Object* target = hovered_.Get();
    if (target == nullptr) {
        return;
    }
    pressed_ = hovered_;
    Push(UiAction::Kind::PointerDown, *target);
    if (target->GetComponent<Slider>() != nullptr) {
        dragged_ = pressed_;
        // The first move ran before `dragged_` was set. This second one queues the value under the
        // pointer, so a press alone moves the slider.
        PointerMove(engine, p);
    }
}

void SdlInput::PointerUp(Engine& engine, Vec2 p, bool leaves) {
    // The drag ends with the last move; the release only finds what the pointer is over.
    dragged_ = Ref<Object>();
    PointerMove(engine, p);
    // The release goes to the object that was pressed, wherever the pointer is now; a click also
    // needs the pointer to be over that object still. Pressing button A and releasing over B
    // queues exit A, enter B, up A and no click.
    if (Object* target = pressed_.Get()) {
        Push(UiAction::Kind::PointerUp, *target);
        if (target == hovered_.Get() && target->GetComponent<Button>() != nullptr) {
            Push(UiAction::Kind::Click, *target);
        }
    }
    pressed_ = Ref<Object>();
    // A lifted finger hovers over nothing; the mouse stays where it is.
    if (leaves) {
        if (Object* was = hovered_.Get()) {
            Push(UiAction::Kind::PointerExit, *was);
        }
        hovered_ = Ref<Object>();
    }
}

// Each action carries the whole text, not the change. The field itself is not altered here, so
// `typedText_` holds what was typed so far in this frame: with "ab" in the field, the events "c"
// and "d" queue "abc" and then "abcd". Starting from `field->text` each time would lose the "c".
// Enter passes an empty string, so the text is submitted as it stands.
void SdlInput::TypeInto(Engine& engine, const std::string& text, bool backspace, bool submit) {
    InputField* field = FocusedField(engine);
    if (field == nullptr) {
        return;
    }
    Object& o = field->GetObject();
    if (typedField_.Get() != &o) {
        typedField_ = Ref<Object>(o);
        typedText_ = field->text;
    }
    if (backspace) {
        typedText_ = DropLastCharacter(typedText_);
    } else {
        typedText_ += text;
    }
    // The field counts its limit in characters; typing past it changes nothing.
    if (field->characterLimit > 0) {
        // A limit of 5 cuts "hello" plus "x" back to "hello". A limit of zero or less leaves the
        // text uncut.
        typedText_ = FirstCharacters(typedText_, field->characterLimit);
    }
    UiAction a;
    a.kind = UiAction::Kind::Text;
    a.target = typedField_;
    a.text = typedText_;
    a.submit = submit;
    actions_.push_back(std::move(a));
}

void SdlInput::Handle(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            // Tested before the video skip, so F11 switches fullscreen while a clip plays and
            // leaves the clip running. Key repeats neither toggle nor skip, but a held Backspace
            // goes on deleting.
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
        // SDL sends typed characters here as UTF-8 text, apart from the key presses above, which
        // handle only keys that produce no text for the field.
        case SDL_TEXTINPUT:
            TypeInto(engine, e.text.text, false, false);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                break;  // SDL's copy of a touch; the touch itself is handled
            }
            const Vec2 p =
                FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            FingerMove(kMouseFinger, p);
            if (!Has(swallowed_, kMouseFinger)) {
                // Runs with or without a button held, which is what makes hovering work for the
                // mouse.
                PointerMove(engine, p);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const Vec2 p =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (SkipVideo(engine)) {
                // Remembered until the button is released, so the rest of this press does not act
                // on what lies behind the clip.
                swallowed_.push_back(kMouseFinger);
                break;
            }
            // The mouse stands in for a finger only when SDL reports no touch device. The
            // interface pointer below works in both cases.
            if (SDL_GetNumTouchDevices() == 0) {
                FingerDown(kMouseFinger, p);
            }
            PointerDown(engine, p);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const Vec2 p =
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
            const Vec2 size = window_.WindowSize();
            // A share of 0.5 in a window 800 wide becomes 400 window pixels, the unit `FromWindow`
            // expects.
            const Vec2 p = FromWindow(e.tfinger.x * size.x, e.tfinger.y * size.y);
            const SDL_FingerID id = e.tfinger.fingerId;
            if (e.type == SDL_FINGERDOWN) {
                if (SkipVideo(engine)) {
                    swallowed_.push_back(id);
                    break;
                }
                FingerDown(id, p);
                // One finger at a time drives the interface; the others are only touches. If that
                // finger lifts while a second is down, the second does not take over: the next
                // finger to go down does.
                if (!pointerFinger_.has_value()) {
                    pointerFinger_ = id;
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
                    // The entry stays so that `TakeFrame` can report it as canceled. A finger
                    // already lifted keeps its normal end.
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

// Reports one phase per finger and call, the start before anything else. A finger that went down
// and up since the last call is reported as begun now and as ended in the next call.
FrameInput SdlInput::TakeFrame() {
    FrameInput in;
    for (Finger& f : fingers_) {
        TouchPhase phase = TouchPhase::Stationary;
        if (f.beganPending) {
            // A finger that went down and up between two frames still shows its start first.
            phase = TouchPhase::Began;
            f.beganPending = false;
        } else if (f.canceled) {
            phase = TouchPhase::Canceled;
        } else if (f.ended) {
            phase = TouchPhase::Ended;
        } else if (f.moved) {
            phase = TouchPhase::Moved;
        }
        f.moved = false;
        in.touches.push_back({f.id, f.position, phase});
    }
    // Goes by the phase just reported, not by `ended` or `canceled`: a finger whose start was
    // reported in this call must stay for its end to be seen.
    fingers_.erase(
        std::remove_if(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) {
                           const auto t = std::find_if(
                               in.touches.begin(), in.touches.end(),
                               [&](const Touch& touch) { return touch.fingerId == f.id; });
                           return t != in.touches.end() && (t->phase == TouchPhase::Ended ||
                                                            t->phase == TouchPhase::Canceled);
                       }),
        fingers_.end());
    // This is the state as of the events SDL has processed, so a key pressed and released between
    // two frames does not show as held. The array belongs to SDL and is indexed by scancode, the
    // key's place on the keyboard.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const std::pair<SDL_Scancode, Key> mapping[] = {
        {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_F11, Key::F11},      {SDL_SCANCODE_BACKSPACE, Key::Backspace}};
    for (const auto& [scancode, key] : mapping) {
        if (keys[scancode] != 0) {
            in.heldKeys.insert(key);
        }
    }
    in.actions = std::move(actions_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // frame.
    actions_.clear();
    // Forgetting the field makes the next typed character start again from the field's own text,
    // including any change made to it in the meantime.
    typedField_ = Ref<Object>();
    typedText_.clear();
    return in;
}

}  // namespace host::sdl
