#pragma once
// Where a frame's time goes: wall time summed per phase of the frame loop (the engine's six
// phases, the backend's taking of input and its drawing), so that a run can print how much
// each phase costs and what share of the frame it is. Off by default; when off, `Scope` reads
// no clock.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class FrameTimer {
  public:
    /// The phases, in frame order.
    enum class Phase { Input, Physics, Contacts, Start, Update, Routines, EndOfFrame, Draw };
    static constexpr int kPhaseCount = 8;

    /// Starts (or stops) measuring; what was summed so far is kept.
    void Enable(bool on) { enabled_ = on; }
    /// True while measuring.
    bool Enabled() const { return enabled_; }
    /// Adds `nanoseconds` to `phase`, as one more call unless `countCall` is false (a part of
    /// a call measured elsewhere: the backend's taking of input before the engine applies it).
    void Add(Phase phase, std::int64_t nanoseconds, bool countCall = true);
    /// Counts one engine frame (the engine does, once per `Step`).
    void CountFrame();

    /// Engine frames counted while measuring.
    long Frames() const { return frames_; }
    /// Summed wall time of `phase` in nanoseconds.
    std::int64_t Total(Phase phase) const { return totals_[Index(phase)]; }
    /// Times `phase` was measured (a window run draws more or less often than it steps).
    long Calls(Phase phase) const { return calls_[Index(phase)]; }
    /// Name of a phase as the report prints it ("input", "end of frame", ...).
    static std::string_view Name(Phase phase);
    /// A table with one line per phase: calls, mean microseconds per call, milliseconds in
    /// all and share of the summed time, then the total.
    std::string Report() const;

    /// Measures the enclosing block as one call of a phase (nothing when the timer is off).
    class Scope {
      public:
        /// `countCall` as in `Add`.
        Scope(FrameTimer& timer, Phase phase, bool countCall = true)
            : timer_(timer.Enabled() ? &timer : nullptr), phase_(phase), countCall_(countCall) {
            // Inline, so that a frame with the timer off pays one test per phase and no call.
            if (timer_ != nullptr) {
                Begin();
            }
        }
        ~Scope() {
            if (timer_ != nullptr) {
                End();
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        void Begin();
        void End();
        FrameTimer* timer_;  // null when the timer was off at the start
        Phase phase_;
        bool countCall_;
        std::chrono::steady_clock::time_point start_;
    };

  private:
    static std::size_t Index(Phase phase) { return static_cast<std::size_t>(phase); }

    bool enabled_ = false;
    long frames_ = 0;
    std::array<std::int64_t, kPhaseCount> totals_{};
    std::array<long, kPhaseCount> calls_{};
};

}  // namespace host
