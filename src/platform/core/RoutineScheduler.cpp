/*
 * Runs coroutines as routines owned by components. Start runs a routine up to its first wait,
 * which SetWait records; ResumeReady and ResumeEndOfFrame later pick the routines that are due and
 * resume them in the order their waits began. Stopping only marks a record, and Collect destroys
 * the marked frames after a pass. A frame and its record point to each other, so both must stay in
 * place until Collect parts them.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

void Routine::promise_type::unhandled_exception() noexcept {
    // Bad data ends a routine; the game goes on.
    try {
        // Rethrows the exception in flight so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an error: ", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown error");
    }
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->stopped && s->coro && !s->coro.done();
}

void SetRoutineWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> ready) {
    RoutineState* s = h.promise().state;
    if (!s || !s->owner) return;
    s->owner->world().routines().SetWait(*s, kind, seconds, std::move(ready));
}

// Starts the child as a routine with its own record, so stopping the parent alone leaves the child
// running. Returning false continues the parent at once, without a suspension.
bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineState* s = parent.promise().state;
    if (!s || !s->owner) return false;
    RoutineHandle h = s->owner->StartRoutine(std::move(child));
    if (!h.IsRunning()) return false;  // finished in its first step: go straight on
    SetRoutineWait(parent, WaitKind::Until, 0.0, [h] { return !h.IsRunning(); });
    return true;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

void RoutineScheduler::Reserve(size_t routines) {
    routines_.reserve(routines);
    dead_.reserve(routines);
    // Only notes the size; ResumeWhere reserves the list while it is empty, so a call from a
    // running routine cannot move the list being walked.
    readyRoom_ = std::max(readyRoom_, routines);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto s = std::allocate_shared<RoutineState>(RecycledAllocator<RoutineState>());
    s->owner = &owner;
    s->coro = h;
    // A plain pointer is enough, because Collect destroys the frame before it drops the record.
    h.promise().state = s.get();
    routines_.push_back(s);
    Resume(s);
    // A routine that ended in its first step gives an empty handle; its record waits for Collect.
    if (s->stopped) return {};
    return RoutineHandle(s);
}

void RoutineScheduler::SetWait(RoutineState& s, WaitKind kind, double seconds,
                               std::function<bool()> ready) {
    s.wait.kind = kind;
    s.wait.frame = clock_.frameCount();
    s.wait.seq = nextSeq_++;
    s.wait.ready = std::move(ready);
    switch (kind) {
        case WaitKind::ScaledSeconds: s.wait.until = clock_.time() + seconds; break;
        case WaitKind::RealSeconds: s.wait.until = clock_.realTime() + seconds; break;
        default: s.wait.until = 0.0; break;
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    // Cleared before resuming, because the routine sets its next wait while it runs; clearing
    // afterwards would lose that wait.
    s->wait.kind = WaitKind::None;
    s->running = true;
    s->coro.resume();
    s->running = false;
    if (s->coro.done()) s->stopped = true;
    if (s->stopped) anyStopped_ = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle.state().lock()) {
        if (!s->stopped) {
            // Only marked, since the routine may be stopping itself and its frame is then still
            // executing.
            s->stopped = true;
            anyStopped_ = true;
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& s : routines_) {
        if (s->owner == &owner && !s->stopped) {
            s->stopped = true;
            anyStopped_ = true;
        }
    }
}

bool RoutineScheduler::IsReady(const RoutineState& s) const {
    // Waits begun in this frame are never over before the next one.
    if (s.wait.frame >= clock_.frameCount()) return false;
    switch (s.wait.kind) {
        case WaitKind::NextFrame: return true;
        // The margin absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which would
        // miss a wait until 1.0.
        case WaitKind::ScaledSeconds: return clock_.time() + 1e-9 >= s.wait.until;
        case WaitKind::RealSeconds: return clock_.realTime() + 1e-9 >= s.wait.until;
        case WaitKind::Until: return !s.wait.ready || s.wait.ready();
        default: return false;
    }
}

void RoutineScheduler::ResumeReady() {
    ResumeWhere([this](const RoutineState& s) {
        return s.wait.kind != WaitKind::None && s.wait.kind != WaitKind::EndOfFrame && IsReady(s);
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Skips IsReady, so a wait begun in this frame can end in this same frame.
    ResumeWhere([](const RoutineState& s) { return s.wait.kind == WaitKind::EndOfFrame; });
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred due) {
    ready_.clear();
    if (ready_.capacity() < readyRoom_) ready_.reserve(readyRoom_);
    // Every condition is checked before anything resumes, so a parent whose child ends in this
    // pass goes on in a later one. The separate list also lets resumed routines start others,
    // which grows routines_.
    for (const auto& s : routines_) {
        if (!s->stopped && !s->running && due(*s)) ready_.push_back(s);
    }
    std::sort(ready_.begin(), ready_.end(),
              [](const auto& a, const auto& b) { return a->wait.seq < b->wait.seq; });
    for (const auto& s : ready_) {
        // Checked again, because a routine resumed earlier in this pass may have stopped this one.
        if (!s->stopped && !s->running) Resume(s);
    }
    ready_.clear();
    Collect();
}

void RoutineScheduler::Collect() {
    if (!anyStopped_) return;
    anyStopped_ = false;
    // A frame is never destroyed from inside its own resumption. The ended ones are moved
    // out in place (a stable partition would take a buffer from the heap) into a kept list,
    // held locally while their frames end in case an ending stops more.
    std::vector<std::shared_ptr<RoutineState>> dead;
    dead.swap(dead_);
    size_t kept = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& s = routines_[i];
        if (!s->stopped || s->running) {
            if (kept != i) routines_[kept] = std::move(s);
            ++kept;
        } else {
            dead.push_back(std::move(s));
        }
    }
    routines_.resize(kept);
    for (auto& s : dead) {
        // The record lets go of the frame and owner first, so destructors run by the frame find
        // neither there.
        Routine::Handle h = std::exchange(s->coro, {});
        s->owner = nullptr;
        if (h) h.destroy();
    }
    dead.clear();
    dead_.swap(dead);
    // Raises the flag again for stopped routines that were kept because they are still running, so
    // the next Collect takes them.
    for (const auto& s : routines_) {
        if (s->stopped) anyStopped_ = true;
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& s : routines_) s->stopped = true;
    anyStopped_ = true;
    Collect();
}

}  // namespace platform
