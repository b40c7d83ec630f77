#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenPath.h"

namespace platform {

class RandomSource;
class Transform;

enum class TweenKind : uint8_t {
    Move,              // position, world or local, all axes or some
    Scale,             // local scale
    RotateEuler,       // rotation to or by Euler angles
    RotateQuaternion,  // rotation to a quaternion, the shortest way
    Path,              // position along a curve through points
    Jump,              // world position with hops on the way
    Shake,             // local position shaken about where it started
    Value,             // any value through a getter and a setter
    Sequence,          // a timeline of other tweens and callbacks
};

// One place on a sequence's timeline: a nested tween or a callback.
struct SequenceEntry {
    float time = 0.0f;
    uint32_t index = 0;  // the nested tween's record, when `callback` is empty
    uint32_t generation = 0;
    std::function<void()> callback;
};

// The pooled record behind a Tween handle: what it changes, its timing and its state.
// Records are reused; a handle matches its record only while the generations agree.
struct TweenRecord {
    static constexpr int kNoParent = -1;

    // Identity.
    uint32_t index = 0;  // place in the runner's pool
    uint32_t generation = 0;
    bool alive = false;

    // What it changes. Generic values travel as four floats in a Color.
    TweenKind kind = TweenKind::Move;
    bool local = false;
    uint8_t axes = 0b111;  // the position axes a move writes (x, y, z)
    bool snapping = false;
    bool relative = false;
    RotateMode rotateMode = RotateMode::Fast;
    Vector3 start, end, change;
    Quaternion startRotation, endRotation;
    Color startValue, endValue;
    float jumpPower = 0.0f;
    int jumpCount = 1;
    float shakeStrength = 0.0f, shakeRandomness = 90.0f;
    int shakeVibrato = 10;
    bool shakeFadeOut = true;
    std::vector<Vector3> shakeOffsets;
    std::vector<Vector3> pathPoints;  // the caller's points, copied at creation
    PathOptions pathOptions;
    TweenPath path;
    std::function<Color()> get;
    std::function<void(const Color&)> set;
    Ref<Object> target;
    bool hasTarget = false;
    Transform* transform = nullptr;  // the target, for the transform tweens

    // Timing.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // negative: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0.0f;
    bool unscaled = false;
    bool autoKill = true;
    TweenId id;

    // State.
    bool paused = false;
    bool playPending = true;  // OnPlay is due at the next advance
    bool delayDone = false;
    bool started = false;
    bool complete = false;
    double delayElapsed = 0.0;
    double elapsed = 0.0;  // since the delay ended, every lap included
    int completedLoops = 0;

    // Place in a sequence, and a sequence's own timeline.
    int parent = kNoParent;  // the index of the sequence that holds it
    bool reached = false;      // the parent's playhead has come to it
    double lastLocal = -1.0;   // where the parent last put it on its own timeline
    std::vector<SequenceEntry> entries;
    float lastInsertTime = 0.0f;
    float sequenceTime = 0.0f;
    int sequenceLap = 0;
    bool lapStart = true;

    // Callbacks.
    std::function<void()> onPlay, onStart, onStepComplete, onComplete, onKill;
    // onComplete runs only while this object lives (empty: always).
    std::shared_ptr<ObjectHandle> completeGuard;

    bool endless() const { return loops < 0; }
    bool targetLost() const { return hasTarget && !target; }
    // Time on its parent's timeline: the delay and every lap.
    double span() const { return delay + static_cast<double>(endless() ? 1 : loops) * duration; }

    // Reads the start value from the target; runs once, when the delay is over.
    void Startup(RandomSource& random);
    // Keeps `lists` shake offset lists with room for `points` each for the thread, so that
    // a record shaking for the first time (a boss's fall) takes one of them.
    static void KeepShakeRoom(size_t lists, size_t points);
    // Writes the value at ease share `e` of a lap; `laps` are the laps added by incremental loops.
    void Apply(float e, int laps);
    // Back to a blank record, keeping the memory of its lists.
    void Reset();
};

}  // namespace platform
