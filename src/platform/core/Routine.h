#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/BlockRecycler.h"

namespace platform {

class Component;
struct RoutineState;

// A timed routine: a member coroutine of a component, started with StartRoutine.
//   Routine Blink(int times) { for (...) { co_await Seconds(0.2f); ... } }
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames are recycled: routines start and end all through a battle.
        static void* operator new(std::size_t bytes) { return BlockRecycler::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { BlockRecycler::Give(frame, bytes); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine from another starts it on the same component and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle h_;
};

// A started routine; empty when the routine never started. Awaitable: waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const {
        return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
    }
    const std::weak_ptr<RoutineState>& state() const { return state_; }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::weak_ptr<RoutineState> state_;
};

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };

// What a suspended routine waits for.
struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;       // clock time at which the wait ends
    uint64_t frame = 0;       // frame in which the wait began
    uint64_t seq = 0;         // order in which waits began
    std::function<bool()> ready;
};

// The scheduler's record of one routine.
struct RoutineState {
    Component* owner = nullptr;
    Routine::Handle coro;
    RoutineWait wait;
    bool running = false;   // inside its own resumption
    bool stopped = false;   // ended by its owner or finished
};

// Sets the suspending routine's wait; used by every awaiter.
void SetRoutineWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> ready);

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> ready;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { SetRoutineWait(h, kind, seconds, std::move(ready)); }
    void await_resume() const noexcept {}
};

// Waits on the scaled game clock: frozen while the scale is 0. A wait of 0 resumes next frame.
inline WaitAwaiter Seconds(double s) { return {WaitKind::ScaledSeconds, s, {}}; }
// Waits on the wall clock.
inline WaitAwaiter RealSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
// Resumes in the next frame, whatever the clock scale.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
// Resumes after the frame is drawn.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
// Resumes once `pred` holds, checked once per frame from the next frame on.
// Operations (tweens, requests, scene loads) make themselves awaitable through this.
inline WaitAwaiter Until(std::function<bool()> pred) { return {WaitKind::Until, 0.0, std::move(pred)}; }
inline WaitAwaiter While(std::function<bool()> pred) {
    return Until([p = std::move(pred)] { return !p(); });
}

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

struct RoutineHandle::Awaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(Routine::Handle h) {
        SetRoutineWait(h, WaitKind::Until, 0.0, [t = target] { return !t.IsRunning(); });
    }
    void await_resume() const noexcept {}
};

inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{*this}; }

}  // namespace platform
