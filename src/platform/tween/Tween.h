#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Routine.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

class Object;
class TweenRunner;
struct TweenRecord;

// A weak handle to a running tween; cheap to copy. Once the tween is gone (complete, killed,
// or its target destroyed) every call on the handle does nothing and the queries read false.
// Settings return the handle, so a tween is set up in one chain:
//   Tweens::Move(t, {0, -1, 0}, 2.5f).SetId(123).SetDelay(1).OnComplete([&] { ... });
class Tween {
public:
    Tween() = default;

    // The ease of the laps; tweens made without one take the runner's default ease.
    Tween& SetEase(Ease ease);
    // `overshootOrAmplitude`: the overshoot of back eases, the amplitude of elastic ones.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    // `count` laps, or endless for -1. The start delay comes once, before the first lap.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Seconds before the tween starts; it reads its start value when they are over.
    Tween& SetDelay(float seconds);
    Tween& SetId(const TweenId& id);
    // The object whose destruction ends the tween and that KillTarget finds it by.
    Tween& SetTarget(const Object& target);
    // Runs on the unscaled clock, so it plays while the game clock is stopped.
    Tween& SetUnscaled(bool unscaled = true);
    // The end value counts from the start value rather than standing for itself.
    Tween& SetRelative(bool relative = true);
    // Kept after completing (default: killed), so that it can be rewound and played again.
    Tween& SetAutoKill(bool autoKill);

    // Each time it begins playing: at its first step and when played again after a pause.
    Tween& OnPlay(std::function<void()> fn);
    // Once, when the start delay is over and the tween takes its start value.
    Tween& OnStart(std::function<void()> fn);
    // At the end of each lap.
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    // Runs only while `guard` lives, so the callback can hold a plain pointer to it: small
    // enough to be stored without the heap, where a weak handle is not.
    Tween& OnComplete(const Object& guard, std::function<void()> fn);
    // When it is killed, after completing or not; not when its target is destroyed.
    Tween& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    // Back to its start, paused; Play runs it again from there, delay included.
    void Rewind();
    // With `complete`, the tween jumps to its end and its completion callback runs at once.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the delay ended: all laps, or within the current lap.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one lap, or of every lap (endless: one lap).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Awaiting a tween waits until it completes or is killed.
    WaitAwaiter operator co_await() const {
        return Until([t = *this] { return !t.IsActive() || t.IsComplete(); });
    }

    friend bool operator==(const Tween& a, const Tween& b) {
        return a.runner_ == b.runner_ && a.index_ == b.index_ && a.generation_ == b.generation_;
    }

protected:
    friend class TweenRunner;
    Tween(uint32_t runner, uint32_t index, uint32_t generation)
        : runner_(runner), index_(index), generation_(generation) {}

    TweenRecord* record() const;
    TweenRunner* runner() const;

    uint32_t runner_ = 0;  // the runner's serial; 0 for an empty handle
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace platform
