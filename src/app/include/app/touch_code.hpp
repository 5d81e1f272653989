#pragma once
// A phone's touches of one frame as the online relay carries them: the finger events only
// ("<finger><phase><x>,<y>" joined by ';', phases b m e c; a finger holding still sends
// nothing), fingers numbered 0-9 on each phone, points in whole pixels of the 1920 x 1080
// screen. Quantizing happens before the phone's own game sees a touch, so both phones step on
// the same numbers. docs/online.md describes the form.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/input.hpp"

namespace app {

/// A touch code that is not one; the message says what is wrong with it.
class TouchCodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One finger event of one phone's frame.
struct TouchEvent {
    int finger = 0;                                    ///< 0-9, this phone's numbering
    host::TouchPhase phase = host::TouchPhase::Began;  ///< never Stationary
    int x = 0;                                         ///< screen pixels from the left, 0-1920
    int y = 0;                                         ///< screen pixels from the bottom, 0-1080
    bool operator==(const TouchEvent&) const = default;
};

/// Fingers one phone may have down at once; more are not sent.
inline constexpr int kFingersPerPhone = 10;

/// The code of a frame's events ("" for none).
std::string EncodeTouches(const std::vector<TouchEvent>& events);
/// The events of a code; throws `TouchCodeError` for a malformed code, a point off the screen
/// or a finger given twice.
std::vector<TouchEvent> DecodeTouches(std::string_view code);

/// Turns the window's touches of each frame into this phone's events: fingers renumbered to
/// the lowest free 0-9 as they go down, points rounded to whole pixels and kept on the screen,
/// held fingers and moves within the same pixel left out. Fingers that were down before it
/// started, or beyond the tenth, are not sent at all.
class LocalFingers {
  public:
    /// This frame's events from the window's touch list.
    std::vector<TouchEvent> Take(const std::vector<host::Touch>& touches);
    /// Fingers the match still has down though this phone no longer knows them (its input log
    /// after a reconnect ends with them down): the next `Take` lifts them (canceled) first,
    /// and no new finger takes their numbers in that frame.
    void CancelAtNext(std::vector<TouchEvent> down) { cancels_ = std::move(down); }
    /// The number (0-9) of the window's finger `windowId` while it is down and sent, or -1.
    int NumberOf(int windowId) const;

  private:
    struct Down {
        int id;  // the window's finger id
        int number;
        int x;
        int y;
    };
    std::vector<Down> down_;
    std::vector<TouchEvent> cancels_;
};

/// The fingers a list of touch codes leaves down, with their last points (for
/// `LocalFingers::CancelAtNext`); throws `TouchCodeError` for a malformed code.
std::vector<TouchEvent> DownAtEnd(const std::vector<std::string>& codes);

}  // namespace app
