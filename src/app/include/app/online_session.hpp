#pragma once
// One phone's side of an online match, between the page that carries the relay's messages
// and the game run: the relay's start message read, this phone's touches sent frame by frame,
// the other phone's played in lockstep, the state hash sent every 60 frames for the relay to
// compare, and "over" once the match has ended here. A phone that reconnects (or reloads) is
// given the whole input log in its start message and replays it from the seed.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/lab_settings.hpp"
#include "app/lockstep.hpp"
#include "app/touch_code.hpp"
#include "backends/replay/game_run.hpp"
#include "host/core/input.hpp"

namespace app {

/// A start message that cannot be played; the message names the field.
class OnlineStartError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// What the relay's "start" message sets up.
struct OnlineStart {
    int side = 0;                        ///< 0 the left player (the host), 1 the right
    int delay = 2;                       ///< input delay, frames (2-8)
    std::uint64_t seed = 0;              ///< the match's seed, chosen by the relay
    BalanceSetting balance;              ///< the host's balance
    std::array<std::string, 2> names;    ///< the players' names, the host's (left) first
    std::vector<std::string> inputs[2];  ///< each side's touch codes so far (a rejoin)
};

/// Reads the relay's start message (JSON); throws `OnlineStartError`.
OnlineStart ParseOnlineStart(std::string_view json);

/// One of this phone's fingers as this phone has sent it (its number, 0-9, reused once it
/// lifted): the frames its events play in come `Delay()` frames after the player made them.
struct SentFinger {
    bool down = false;  ///< its last event sent was a touch-down or a move
    long began = -1;    ///< the frame its touch-down plays in
    int downX = 0;      ///< touch-down point, screen pixels from the left
    int downY = 0;      ///< touch-down point, screen pixels from the bottom
};

/// The state hash is sent after every frame that is a multiple of this.
inline constexpr long kHashInterval = 60;

class OnlineSession {
  public:
    /// Messages for the relay, one JSON object each.
    using Send = std::function<void(const std::string&)>;

    /// Takes the start (with its input log); sends through `send`. `nudgeAt`: after that frame
    /// the first element is moved a hair, on this phone only (to test desync detection).
    OnlineSession(const OnlineStart& start, Send send, std::optional<long> nudgeAt = {});

    /// Plays the next frame of `run` when both phones' touches for it are in, asking `live`
    /// for this phone's window input when its touches for a new frame are owed; false when
    /// the frame has to wait. Throws `LockstepError` for touches of the other phone that
    /// cannot be played.
    bool Step(backends::replay::GameRun& run, const std::function<host::FrameInput()>& live);
    /// The other phone's touches of `frame`; throws `LockstepError` when out of order.
    void Receive(long frame, std::string code);
    /// Frames that could run now beyond the input delay: above a few, this phone is behind
    /// (after a reconnect or a stall) and should catch up.
    long Backlog() const;
    /// True once the match ended here (the arena was left) and "over" was sent.
    bool Over() const { return over_; }
    /// The lockstep's state.
    const Lockstep& Steps() const { return steps_; }
    /// This phone's finger `number` (0-9) as sent.
    const SentFinger& Sent(int number) const { return sent_.at(static_cast<std::size_t>(number)); }
    /// This phone's number (0-9) of the window's finger `windowId` once sent, or -1.
    int NumberOf(int windowId) const { return fingers_.NumberOf(windowId); }

  private:
    // Notes what this phone's `events`, played in `frame`, do to its fingers.
    void NoteSent(const std::vector<TouchEvent>& events, long frame);

    Lockstep steps_;
    LocalFingers fingers_;
    std::array<SentFinger, kFingersPerPhone> sent_;
    Send send_;
    std::optional<long> nudgeAt_;
    bool over_ = false;
};

}  // namespace app
