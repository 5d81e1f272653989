#include "host/core/input.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace host {

void Input::AddSyntheticTouch(const Touch& touch) {
    assert(IsSynthetic(touch.fingerId) && "synthetic touches use ids from kFirstSyntheticFinger");
    synthetic_.push_back(touch);
}

void Input::BeginFrame(FrameInput frame, int uiActions) {
    // Synthetic fingers are listed as a backend lists its own, in the order they went down:
    // those down last frame in last frame's order, then the new ones in the order added. Added in
    // the order their components update, they would list a finger that goes down before one
    // that was down already, and a replay of them (whose script lists fingers by when they went
    // down) would take the same frame's touches in another order.
    const auto rank = [this](const Touch& t) {
        const auto before = std::find_if(frame_.touches.begin(), frame_.touches.end(),
                                         [&](const Touch& b) { return b.fingerId == t.fingerId; });
        const bool wasDown = before != frame_.touches.end() && before->phase != TouchPhase::Ended &&
                             before->phase != TouchPhase::Canceled;
        return wasDown ? before - frame_.touches.begin()
                       : static_cast<std::ptrdiff_t>(frame_.touches.size());
    };
    std::stable_sort(synthetic_.begin(), synthetic_.end(),
                     [&](const Touch& a, const Touch& b) { return rank(a) < rank(b); });
    // Synthetic touches join first, so that their fingers count as listed below like real ones.
    frame.touches.insert(frame.touches.end(), synthetic_.begin(), synthetic_.end());
    synthetic_.clear();
    // A capture lasts through the frame its finger lifts in, so that frame still drops the
    // release and the click the pointer makes with it; after that the finger id is free.
    const auto lifted = [this](int finger) {
        return std::any_of(frame_.touches.begin(), frame_.touches.end(), [&](const Touch& t) {
            return t.fingerId == finger &&
                   (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
        });
    };
    const auto listed = [&frame](int finger) {
        return std::any_of(frame.touches.begin(), frame.touches.end(),
                           [&](const Touch& t) { return t.fingerId == finger; });
    };
    std::erase_if(captured_, [&](int finger) { return lifted(finger) || !listed(finger); });
    frame_ = std::move(frame);
    uiActions_ = uiActions;
}

}  // namespace host
