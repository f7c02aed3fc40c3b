#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Zarno {

class RoutineScheduler;

using RoutineId = std::uint64_t;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, GameSeconds, UnscaledSeconds, Until };

// The return type of a routine: a C++20 coroutine that the engine resumes between frames, e.g.
//   Routine Blink() { for (int i = 0; i < 6; ++i) { Toggle(); co_await WaitSeconds(0.5f); } }
// started with Component::StartRoutine(Blink()). A Routine that is never started does nothing.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        double wakeAt = 0.0;               // game time or unscaled time, by kind
        std::uint64_t suspendedFrame = 0;  // frame counter when a NextFrame wait began
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// co_await WaitSeconds(s): resume once s seconds of game time (scaled) have passed; stops while the
// time scale is 0.
struct WaitSeconds {
    // A constructor, not aggregate initialisation: clang 14 (the fuzz build) cannot initialise an
    // aggregate from parentheses.
    explicit constexpr WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await WaitUnscaledSeconds(s): resume once s seconds of unscaled frame time have passed.
struct WaitUnscaledSeconds {
    explicit constexpr WaitUnscaledSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await until: resume in the first frame (from the next one on) where the predicate holds.
//
// g++ 12 destroys the temporaries of a co_await expression a second time when a routine suspended in
// it is ended (the object deactivated or destroyed). So a predicate that captures anything with a
// destructor is built as a named local first, never as a temporary inside the co_await:
//     WaitUntil loaded([load] { return load->isDone(); });
//     co_await loaded;
// The awaitable itself is trivially destructible: the predicate waits on the heap until the suspension
// hands it to the routine's own state. A WaitUntil that is made must be awaited.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(new std::function<bool()>(std::move(p))) {}
    std::function<bool()>* predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace Zarno
