/*
 * Holds the encoded touches of both sides and turns them, frame by frame, into script events for
 * the match. An entry's index in its side's list is its frame number, so entries are only
 * appended, without gaps. A frame can be taken once both sides have given it, so callers ask Ready
 * before TakeFrame.
 */
#include "app/lockstep.hpp"

#include <algorithm>
#include <utility>

#include "app/touch_code.hpp"

namespace app {

Lockstep::Lockstep(int side, int delay) : side_(side), delay_(delay) {}

long Lockstep::AddLocal(std::string code) {
    const long frame = NextLocal();
    inputs_[side_].push_back(std::move(code));
    return frame;
}

// With five entries held, only frame 5 is accepted; a repeated 4 or an early 6 throws and stores
// nothing.
void Lockstep::Add(int side, long frame, std::string code) {
    std::vector<std::string>& mine = inputs_[side];
    if (frame != static_cast<long>(mine.size())) {
        throw LockstepError("touches of frame " + std::to_string(frame) + " from side " +
                            std::to_string(side) + "; the next frame is " +
                            std::to_string(mine.size()));
    }
    mine.push_back(std::move(code));
}

bool Lockstep::Ready() const {
    return Complete() > next_;
}

// The shorter list decides: with 7 and 5 entries, frames 0 to 4 can be played.
long Lockstep::Complete() const {
    return static_cast<long>(std::min(inputs_[0].size(), inputs_[1].size()));
}

// Side 0 goes before side 1 whichever side is local, so both phones build the same event order.
std::vector<backends::replay::ScriptEvent> Lockstep::TakeFrame() {
    std::vector<backends::replay::ScriptEvent> events;
    for (int side = 0; side < 2; ++side) {
        std::vector<TouchEvent> touches;
        try {
            touches = DecodeTouches(inputs_[side][static_cast<std::size_t>(next_)]);
        } catch (const TouchCodeError& e) {
            throw LockstepError("frame " + std::to_string(next_) + " of side " +
                                std::to_string(side) + ": " + e.what());
        }
        std::vector<int>& down = down_[side];
        for (const TouchEvent& t : touches) {
            const auto it = std::find(down.begin(), down.end(), t.finger);
            const bool began = t.phase == host::TouchPhase::Began;
            // Began needs a finger that is up, and the other phases one that is down, so `it` is
            // valid for the erase below.
            if (began == (it != down.end())) {
                throw LockstepError("frame " + std::to_string(next_) + " of side " +
                                    std::to_string(side) + ": finger " + std::to_string(t.finger) +
                                    (began ? " is already down" : " is not down"));
            }
            if (began) {
                down.push_back(t.finger);
            } else if (t.phase != host::TouchPhase::Moved) {
                down.erase(it);
            }
            backends::replay::ScriptEvent e;
            e.frame = next_;
            e.kind = backends::replay::ScriptEvent::Kind::Touch;
            // Shifts side 1's fingers past side 0's, so equal numbers on two phones stay distinct.
            e.finger = t.finger + side * kFingersPerSide;
            e.phase = t.phase;
            e.point = {static_cast<float>(t.x), static_cast<float>(t.y)};
            events.push_back(e);
        }
    }
    ++next_;
    return events;
}

}  // namespace app
