#pragma once
// Routines: behaviour operations that wait across frames, written as C++20 coroutines.
//
//   engine::Routine Blink(...) { co_await engine::WaitForSeconds{0.5f}; ...; co_await engine::NextFrame{}; }
//   StartRoutine(Blink(...));
//
// A routine runs at once up to its first wait. It is stopped (its frame destroyed) when its
// behaviour goes or StopRoutine / StopAllRoutines is called.
#include <coroutine>
#include <exception>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame };

struct RoutinePromise;

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;  // game or real seconds, by kind

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
};

// Resumes after the per-frame hooks of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of game time have passed (checked after the per-frame hooks).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().wakeAt = seconds;  // made absolute by the scheduler
    }
    void await_resume() const noexcept {}
};

// Same, in real (unscaled) seconds.
struct WaitForRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().wakeAt = seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after drawing.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

}  // namespace engine
