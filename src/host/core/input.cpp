#include "host/core/input.hpp"

#include <algorithm>
#include <cassert>

namespace host {

void Input::AddSyntheticTouch(const Touch& touch) {
    assert(IsSynthetic(touch.fingerId) && "synthetic touches use ids from kFirstSyntheticFinger");
    synthetic_.push_back(touch);
}

void Input::BeginFrame(FrameInput frame, int uiActions) {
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
