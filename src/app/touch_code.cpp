/*
 * Carries touches as short text and back, such as "0b960,540;1m20,30" for finger 0 going down and
 * finger 1 moving. `LocalFingers` turns the window's touches into events with small finger numbers
 * and whole pixels, which `EncodeTouches` can write and `DecodeTouches` reads strictly, throwing
 * at the first mistake. `DownAtEnd` replays a run of codes to find the fingers still down after
 * them.
 */
#include "app/touch_code.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

namespace {

// The decoder's off-screen message spells these sizes out, so it has to change with them.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The letters must match the switch in `DecodeTouches`.
char PhaseLetter(host::TouchPhase phase) {
    switch (phase) {
        case host::TouchPhase::Began:
            return 'b';
        case host::TouchPhase::Moved:
            return 'm';
        case host::TouchPhase::Ended:
            return 'e';
        default:
            return 'c';
    }
}

// Both ends are included, as in the decoder's bounds check: 1919.6 becomes 1920 and -3.2 becomes
// 0.
int Pixel(float v, int size) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, size);
}

// A whole number of 1-4 digits at `at`, moving `at` past it.
int Number(std::string_view code, std::size_t& at, const char* what) {
    int value = 0;
    const char* first = code.data() + at;
    // Stops after four characters, so "12345" gives 1234 and leaves the "5" for the caller to
    // reject as a missing separator.
    const char* last = code.data() + std::min(code.size(), at + 4);
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first) {
        throw TouchCodeError("touch code \"" + std::string(code.substr(0, 64)) + "\": expected " +
                             what + " at character " + std::to_string(at + 1));
    }
    at += static_cast<std::size_t>(end - first);
    return value;
}

}  // namespace

std::string EncodeTouches(const std::vector<TouchEvent>& events) {
    std::string code;
    for (const TouchEvent& e : events) {
        if (!code.empty()) {
            code += ';';
        }
        // The finger must be a single digit: the decoder reads exactly one character before the
        // phase letter.
        code += std::to_string(e.finger);
        code += PhaseLetter(e.phase);
        code += std::to_string(e.x) + ',' + std::to_string(e.y);
    }
    return code;
}

std::vector<TouchEvent> DecodeTouches(std::string_view code) {
    std::vector<TouchEvent> events;
    std::size_t at = 0;
    // Throws, so the code after each check can rely on what was checked.
    const auto fail = [&](const std::string& what) {
        throw TouchCodeError("touch code \"" + std::string(code.substr(0, 64)) + "\": " + what);
    };
    while (at < code.size()) {
        if (!events.empty()) {
            if (code[at] != ';') {
                fail("expected ';' at character " + std::to_string(at + 1));
            }
            // A trailing ';' is refused too: `at` then stands at the end, where the finger check
            // fails.
            ++at;
        }
        if (at >= code.size() || code[at] < '0' || code[at] > '9') {
            fail("expected a finger 0-9 at character " + std::to_string(at + 1));
        }
        TouchEvent e;
        e.finger = code[at++] - '0';
        const char phase = at < code.size() ? code[at++] : '\0';
        switch (phase) {
            case 'b':
                e.phase = host::TouchPhase::Began;
                break;
            case 'm':
                e.phase = host::TouchPhase::Moved;
                break;
            case 'e':
                e.phase = host::TouchPhase::Ended;
                break;
            case 'c':
                e.phase = host::TouchPhase::Canceled;
                break;
            default:
                // `at` is already past the letter, so it is that letter's position counted from 1.
                fail("expected a phase b, m, e or c at character " + std::to_string(at));
        }
        e.x = Number(code, at, "x");
        if (at >= code.size() || code[at] != ',') {
            fail("expected ',' at character " + std::to_string(at + 1));
        }
        ++at;
        e.y = Number(code, at, "y");
        if (e.x > kScreenWidth || e.y > kScreenHeight) {
            fail("the point (" + std::to_string(e.x) + ", " + std::to_string(e.y) +
                 ") is off the 1920 x 1080 screen");
        }
        if (std::any_of(events.begin(), events.end(),
                        [&](const TouchEvent& o) { return o.finger == e.finger; })) {
            fail("finger " + std::to_string(e.finger) + " has two events");
        }
        events.push_back(e);
    }
    return events;
}

// Returns a cancel, at its last known point, for each finger the codes leave down. After
// "0b10,20;1b30,40" and "0m15,20;1e30,40", that is finger 0 at 15,20. Moves and lifts of fingers
// not down are ignored.
std::vector<TouchEvent> DownAtEnd(const std::vector<std::string>& codes) {
    std::vector<TouchEvent> down;
    for (const std::string& code : codes) {
        for (const TouchEvent& e : DecodeTouches(code)) {
            const auto it = std::find_if(down.begin(), down.end(),
                                         [&](const TouchEvent& d) { return d.finger == e.finger; });
            if (e.phase == host::TouchPhase::Began) {
                if (it == down.end()) {
                    down.push_back(e);
                }
            } else if (it != down.end()) {
                if (e.phase == host::TouchPhase::Moved) {
                    *it = e;
                } else {
                    down.erase(it);
                }
            }
        }
    }
    for (TouchEvent& e : down) {
        e.phase = host::TouchPhase::Canceled;
    }
    return down;
}

std::vector<TouchEvent> LocalFingers::Take(const std::vector<host::Touch>& touches) {
    std::vector<TouchEvent> events = std::move(cancels_);
    // Numbers being cancelled now stay taken during this call, so that a new finger cannot add a
    // second event for one of them, which the decoder would refuse.
    const std::vector<TouchEvent> lifting = events;
    // A moved-from vector has no guaranteed content; clearing it keeps old cancels from being sent
    // again.
    cancels_.clear();
    for (const host::Touch& t : touches) {
        const int x = Pixel(t.position.x, kScreenWidth);
        const int y = Pixel(t.position.y, kScreenHeight);
        const auto it = std::find_if(down_.begin(), down_.end(),
                                     [&](const Down& d) { return d.id == t.fingerId; });
        if (t.phase == host::TouchPhase::Began) {
            if (it != down_.end()) {
                continue;
            }
            // Takes the lowest free number: with 0 and 2 down, the new finger is 1.
            int number = 0;
            while (std::any_of(down_.begin(), down_.end(),
                               [&](const Down& d) { return d.number == number; }) ||
                   std::any_of(lifting.begin(), lifting.end(),
                               [&](const TouchEvent& e) { return e.finger == number; })) {
                ++number;
            }
            // A finger beyond the limit is not recorded, so its later moves and lift are dropped
            // below as well.
            if (number >= kFingersPerPhone) {
                continue;
            }
            down_.push_back({t.fingerId, number, x, y});
            events.push_back({number, t.phase, x, y});
            continue;
        }
        if (it == down_.end()) {
            continue;  // went down before this started, or an eleventh finger
        }
        if (t.phase == host::TouchPhase::Ended || t.phase == host::TouchPhase::Canceled) {
            // Pushed before the erase, which invalidates `it` and frees the number.
            events.push_back({it->number, t.phase, x, y});
            down_.erase(it);
        } else if (x != it->x || y != it->y) {
            // Reached only when the whole pixel changes: moving from 100.2 to 100.4 sends nothing.
            it->x = x;
            it->y = y;
            events.push_back({it->number, host::TouchPhase::Moved, x, y});
        }
    }
    return events;
}

// Gives -1 for a finger that is not down or was never given a number.
int LocalFingers::NumberOf(int windowId) const {
    const auto it =
        std::find_if(down_.begin(), down_.end(), [&](const Down& d) { return d.id == windowId; });
    return it != down_.end() ? it->number : -1;
}

}  // namespace app
