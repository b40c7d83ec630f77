/*
 * Resolves a handle's three numbers to a live record on every call, then changes or reads that
 * record. Settings write its fields directly, while pausing, playing, rewinding and killing are
 * handed to the runner. Nothing here holds a record between calls.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

TweenRunner* Tween::runner() const { return TweenRunner::Resolve(runner_); }

// Null when the serial resolves to no runner, or when the runner finds no record for this index
// and generation. Callers test the result before use.
TweenRecord* Tween::record() const {
    TweenRunner* r = runner();
    return r ? r->Find(index_, generation_) : nullptr;
}

// Also puts overshoot and period back to their defaults, so values given with an earlier ease do
// not carry over.
Tween& Tween::SetEase(Ease ease) { return SetEase(ease, Easing::kDefaultOvershoot, 0.0f); }

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenRecord* r = record()) {
        r->ease = ease;
        r->overshoot = overshootOrAmplitude;
        r->period = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenRecord* r = record()) {
        if (count == 0) count = 1;  // no laps reads as one
        // Tests the parent at the time of the call, so it applies to a tween that is already
        // placed in a sequence.
        if (count < 0 && r->parent != TweenRecord::kNoParent) {
            Log::Warning("Tween: an endless tween plays one lap inside a sequence");
            count = 1;
        }
        // Any negative count is stored as -1: a count of -5 is endless too.
        r->loops = count < 0 ? -1 : count;
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = record()) {
        // NaN is not less than 0, so the comparison alone would let it through; the finite test
        // stops both NaN and infinity.
        if (!std::isfinite(seconds) || seconds < 0.0f) {
            Log::Warning("Tween: delay ", seconds, " is not a time; no delay is used");
            seconds = 0.0f;
        }
        r->delay = seconds;
    }
    return *this;
}

Tween& Tween::SetId(const TweenId& id) {
    if (TweenRecord* r = record()) r->id = id;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (TweenRecord* r = record()) {
        r->target = Ref<Object>(const_cast<Object*>(&target));
        // A separate flag lets a tween that never had a target be told from one whose target has
        // been destroyed.
        r->hasTarget = true;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenRecord* r = record()) r->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = record()) r->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = record()) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnPlay(std::function<void()> fn) {
    if (TweenRecord* r = record()) r->onPlay = std::move(fn);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (TweenRecord* r = record()) r->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (TweenRecord* r = record()) r->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenRecord* r = record()) r->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(const Object& guard, std::function<void()> fn) {
    if (TweenRecord* r = record()) {
        r->onComplete = std::move(fn);
        r->completeGuard = guard.handle();
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (TweenRecord* r = record()) r->onKill = std::move(fn);
    return *this;
}

void Tween::Pause() {
    // A record is found only through a resolved runner, so the second lookup needs no null test.
    if (TweenRecord* r = record()) runner()->Pause(*r);
}

void Tween::Play() {
    if (TweenRecord* r = record()) runner()->Play(*r);
}

void Tween::Rewind() {
    if (TweenRecord* r = record()) runner()->Rewind(*r);
}

void Tween::Kill(bool complete) {
    if (TweenRecord* r = record()) runner()->Kill(*r, complete);
}

// A tween that has completed but is kept for replay still has its record and counts as active.
bool Tween::IsActive() const { return record() != nullptr; }

bool Tween::IsPlaying() const {
    const TweenRecord* r = record();
    if (!r || r->complete) return false;
    // A nested tween plays while its sequence's playhead is on it.
    if (r->parent != TweenRecord::kNoParent) return r->reached;
    // The start delay is not looked at: a tween still waiting in it counts as playing unless
    // paused.
    return !r->paused;
}

bool Tween::IsComplete() const {
    const TweenRecord* r = record();
    return r && r->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenRecord* r = record();
    if (!r) return 0.0f;
    // A lap without length has no position within it, and fmod by 0 would give NaN.
    if (includeLoops || r->duration <= 0.0f) return static_cast<float>(r->elapsed);
    // A finished tween stands at the end of its last lap, but fmod would say 0: three laps of 2
    // seconds end at 6, and 6 mod 2 is 0. In mid-play, 5 seconds elapsed gives 1.
    if (r->complete) return r->duration;
    return static_cast<float>(std::fmod(r->elapsed, static_cast<double>(r->duration)));
}

float Tween::Duration(bool includeLoops) const {
    const TweenRecord* r = record();
    if (!r) return 0.0f;
    // An endless tween has loops at -1, so the product below would be a negative length.
    if (!includeLoops || r->endless()) return r->duration;
    return r->duration * static_cast<float>(r->loops);
}

int Tween::CompletedLoops() const {
    const TweenRecord* r = record();
    return r ? r->completedLoops : 0;
}

}  // namespace platform
