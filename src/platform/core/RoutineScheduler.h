#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Clock;

// Runs every timed routine of a world.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    // Runs the routine's first step at once; an empty handle when it ended in that step.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // Resumes routines whose waits are over (frame step 4), in the order their waits began.
    void ResumeReady();
    // Resumes end-of-frame waits (frame step 8).
    void ResumeEndOfFrame();
    void StopEverything();
    // Destroys the frames of stopped routines.
    void Collect();
    size_t count() const { return routines_.size(); }
    // Room for this many routines at once, so that starting, resuming and collecting them in
    // battle takes no block for the lists.
    void Reserve(size_t routines);

    void SetWait(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> ready);

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    template <class Pred>
    void ResumeWhere(Pred due);
    bool IsReady(const RoutineState& s) const;

    const Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<RoutineState>> dead_;  // Collect's buffer
    std::vector<std::shared_ptr<RoutineState>> ready_;
    // ready_'s room, made before a walk: a level built from a resumed routine asks for it
    // while ready_ is walked.
    size_t readyRoom_ = 0;
    uint64_t nextSeq_ = 1;
    bool anyStopped_ = false;
};

}  // namespace platform
