#pragma once
// Deterministic lockstep between two phones: each frame's touches of both players, numbered
// by frame, and the frame that may run next. A frame runs only when both players' touches for
// it are there. A phone's own touches are scheduled `delay` frames after the frame it plays
// when they happen, so they have time to reach the other phone; the first `delay` frames of
// each side are empty.
// Both sides' touches become input-script events (the left player's fingers 0-9, the right
// player's 10-19), so an online match is played exactly as its merged log replays headless.

#include <stdexcept>
#include <string>
#include <vector>

#include "backends/replay/input_script.hpp"

namespace app {

/// Input from the other phone that cannot be played; the message says what and which frame.
class LockstepError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Lockstep {
  public:
    /// Fingers of each side in the merged input: side s has fingers s * 10 to s * 10 + 9.
    static constexpr int kFingersPerSide = 10;

    /// `side` 0 plays the left half (the host), 1 the right; `delay` in frames, 2-8.
    Lockstep(int side, int delay);

    /// This phone's side (0 left, 1 right).
    int Side() const { return side_; }
    /// The input delay, frames.
    int Delay() const { return delay_; }
    /// The frame that runs next (frames from 0, the arena's first).
    long Next() const { return next_; }
    /// The frame this phone's next touches are for.
    long NextLocal() const { return static_cast<long>(inputs_[side_].size()); }
    /// True while this phone owes touches for the frames up to `Next() + Delay()`: what the
    /// player does while frame f plays is played in frame f + `Delay()`.
    bool NeedsLocal() const { return NextLocal() <= next_ + delay_; }
    /// Records this phone's touch code for frame `NextLocal()`; returns that frame.
    long AddLocal(std::string code);
    /// Records a touch code of `side`'s frame `frame`, which must be that side's next (the
    /// other phone's input, or either side's from the relay's log after a reconnect); throws
    /// `LockstepError` otherwise.
    void Add(int side, long frame, std::string code);
    /// True when both sides' touches of `Next()` are there.
    bool Ready() const;
    /// The input-script events of frame `Next()` (left player first), and moves on; throws
    /// `LockstepError` for touches that cannot be played (a malformed code, a finger that is
    /// not down). Call only when `Ready()`.
    std::vector<backends::replay::ScriptEvent> TakeFrame();
    /// Frames both sides have touches for.
    long Complete() const;

  private:
    int side_;
    int delay_;
    long next_ = 0;
    std::vector<std::string> inputs_[2];  // touch codes by frame, per side
    std::vector<int> down_[2];            // fingers down, per side
};

}  // namespace app
