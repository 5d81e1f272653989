#pragma once
// Timed routines: C++20 coroutines that wait in game seconds or for the next frame.
//
//   host::Routine Blink() { co_await host::WaitSeconds(0.5f); ... co_await host::NextFrame(); }
//   StartRoutine(Blink());
//
// A routine runs up to its first wait when started and resumes, at the earliest, in the
// frame after it was started. It is owned by the component that started it and is never
// resumed once that component's object is destroyed. Parameters are copied into the
// coroutine, so take them by value; after every wait, re-check the handles you use.

#include <coroutine>
#include <exception>
#include <utility>

namespace host {

/// Awaitable: resumes once at least `seconds` of game time have passed (0 means next frame).
struct WaitSeconds {
    float seconds = 0.0f;
    explicit WaitSeconds(float s) : seconds(s) {}
};

/// Awaitable: resumes in the next frame.
struct NextFrame {};

/// The return type of a timed routine.
class Routine {
  public:
    struct promise_type {
        /// What the routine waits for after its last suspension.
        bool waitsForFrame = true;
        float waitSeconds = 0.0f;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitSeconds w) noexcept {
            waitsForFrame = false;
            waitSeconds = w.seconds;
            return {};
        }
        Awaiter await_transform(NextFrame) noexcept {
            waitsForFrame = true;
            waitSeconds = 0.0f;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

}  // namespace host
