/*
 * Builds tweens by taking a record from the current world's TweenRunner and filling in the goal,
 * duration and options. The Make helpers hold what related calls share, so the world, local and
 * single-axis forms differ only in the flags they pass. Nothing moves here: the runner reads the
 * start value once the delay is over and writes from then on. The group calls go straight to the
 * runner.
 */
#include "platform/tween/Tweens.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

namespace {

constexpr uint8_t kAxisX = 0b001, kAxisY = 0b010, kAxisZ = 0b100, kAllAxes = 0b111;

// Negative, infinite and NaN durations become 0, which the runner treats as a tween that is
// complete on its first step after the delay. Dividing by such a length would give no usable share
// of a lap.
float CheckedDuration(float duration) {
    if (std::isfinite(duration) && duration >= 0.0f) return duration;
    Log::Warning("Tweens: duration ", duration, " is not a time; the tween ends at once");
    return 0.0f;
}

// A new tween on a transform, with the transform as its target.
Tween OnTransform(Transform& t, TweenKind kind, float duration, TweenRecord*& r) {
    Tween tween = Tweens::runner().Create(kind, r);
    r->duration = CheckedDuration(duration);
    r->target = Ref<Object>(&t);
    // Tells a tween whose target has been destroyed from one that never had a target; both have an
    // empty `target`, but only the first must end.
    r->hasTarget = true;
    // A plain pointer that does not keep the transform alive. The runner tests targetLost() before
    // it starts or renders the tween, so `target` must be set along with it.
    r->transform = &t;
    return tween;
}

Tween MakeMove(Transform& t, const Vector3& to, float duration, bool local, uint8_t axes, bool snapping) {
    TweenRecord* r;
    Tween tween = OnTransform(t, TweenKind::Move, duration, r);
    // Only the goal is stored. A move with a delay therefore leaves from wherever the object is
    // when the delay ends, not from where it is now.
    r->end = to;
    r->local = local;
    r->axes = axes;
    r->snapping = snapping;
    return tween;
}

Tween MakePath(Transform& t, std::span<const Vector3> points, float duration, const PathOptions& options,
               bool local) {
    if (points.empty()) Log::Warning("Tweens: a path through no points; the object stays where it is");
    TweenRecord* r;
    Tween tween = OnTransform(t, TweenKind::Path, duration, r);
    // The span only views the caller's points, which may be gone by the next step, so they are
    // copied. Assigning into the pooled vector reuses the room Reserve made.
    r->pathPoints.assign(points.begin(), points.end());
    r->pathOptions = options;
    r->local = local;
    return tween;
}

Tween MakeEuler(Transform& t, const Vector3& to, float duration, RotateMode mode, bool local) {
    TweenRecord* r;
    Tween tween = OnTransform(t, TweenKind::RotateEuler, duration, r);
    r->end = to;
    r->rotateMode = mode;
    r->local = local;
    return tween;
}

Tween MakeQuaternion(Transform& t, const Quaternion& to, float duration, bool local) {
    TweenRecord* r;
    Tween tween = OnTransform(t, TweenKind::RotateQuaternion, duration, r);
    // Only a unit quaternion stands for a pure rotation, so a goal of length 2 is brought to
    // length 1 here.
    r->endRotation = to.normalized();
    r->local = local;
    return tween;
}

}  // namespace

TweenRunner& Tweens::runner() { return World::Current().Module<TweenRunner>(); }

Tween Tweens::Move(Transform& t, const Vector3& to, float d, bool snap) { return MakeMove(t, to, d, false, kAllAxes, snap); }
// The zeros only fill the vector: the axis mask limits the move to x, so y and z stay free for
// other tweens.
Tween Tweens::MoveX(Transform& t, float x, float d, bool snap) { return MakeMove(t, {x, 0, 0}, d, false, kAxisX, snap); }
Tween Tweens::MoveY(Transform& t, float y, float d, bool snap) { return MakeMove(t, {0, y, 0}, d, false, kAxisY, snap); }
Tween Tweens::MoveZ(Transform& t, float z, float d, bool snap) { return MakeMove(t, {0, 0, z}, d, false, kAxisZ, snap); }
Tween Tweens::LocalMove(Transform& t, const Vector3& to, float d, bool snap) { return MakeMove(t, to, d, true, kAllAxes, snap); }
Tween Tweens::LocalMoveX(Transform& t, float x, float d, bool snap) { return MakeMove(t, {x, 0, 0}, d, true, kAxisX, snap); }
Tween Tweens::LocalMoveY(Transform& t, float y, float d, bool snap) { return MakeMove(t, {0, y, 0}, d, true, kAxisY, snap); }
Tween Tweens::LocalMoveZ(Transform& t, float z, float d, bool snap) { return MakeMove(t, {0, 0, z}, d, true, kAxisZ, snap); }

Tween Tweens::Path(Transform& t, std::span<const Vector3> points, float d, const PathOptions& o) {
    return MakePath(t, points, d, o, false);
}
Tween Tweens::LocalPath(Transform& t, std::span<const Vector3> points, float d, const PathOptions& o) {
    return MakePath(t, points, d, o, true);
}

Tween Tweens::Scale(Transform& t, float to, float d) { return Scale(t, Vector3(to, to, to), d); }
Tween Tweens::Scale(Transform& t, const Vector3& to, float d) {
    TweenRecord* r;
    Tween tween = OnTransform(t, TweenKind::Scale, d, r);
    r->end = to;
    return tween;
}

Tween Tweens::Rotate(Transform& t, const Vector3& to, float d, RotateMode m) { return MakeEuler(t, to, d, m, false); }
Tween Tweens::Rotate(Transform& t, const Quaternion& to, float d) { return MakeQuaternion(t, to, d, false); }
Tween Tweens::LocalRotate(Transform& t, const Vector3& to, float d, RotateMode m) { return MakeEuler(t, to, d, m, true); }
Tween Tweens::LocalRotate(Transform& t, const Quaternion& to, float d) { return MakeQuaternion(t, to, d, true); }

Tween Tweens::Jump(Transform& t, const Vector3& to, float power, int count, float d, bool snap) {
    TweenRecord* r;
    Tween tween = OnTransform(t, TweenKind::Jump, d, r);
    r->end = to;
    r->jumpPower = power;
    // At least one hop: a count of 0 or -2 becomes 1.
    r->jumpCount = std::max(1, count);
    r->snapping = snap;
    return tween;
}

Tween Tweens::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool snap,
                            bool fadeOut) {
    TweenRecord* r;
    Tween tween = OnTransform(t, TweenKind::Shake, d, r);
    r->shakeStrength = strength;
    r->shakeVibrato = std::max(1, vibrato);
    r->shakeRandomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    r->shakeFadeOut = fadeOut;
    r->snapping = snap;
    // Has to follow OnTransform, because Create has already given the record the runner's default
    // ease.
    r->ease = Ease::Linear;  // the offsets already make the motion
    return tween;
}

Tween Tweens::MakeValue(std::function<Color()> get, std::function<void(const Color&)> set, const Color& to,
                        float d) {
    TweenRecord* r;
    // No target is set, so the tween does not end with an object and KillTarget passes it by.
    // Whatever the getter and setter refer to must outlive the tween.
    Tween tween = runner().Create(TweenKind::Value, r);
    r->duration = CheckedDuration(d);
    r->get = std::move(get);
    r->set = std::move(set);
    r->endValue = to;
    return tween;
}

Sequence Tweens::NewSequence() { return runner().CreateSequence(); }

int Tweens::Kill(const TweenId& id, bool complete) { return runner().Kill(id, complete); }
int Tweens::KillTarget(const Object& target, bool complete) { return runner().KillTarget(target, complete); }
int Tweens::KillAll(bool complete) { return runner().KillAll(complete); }
int Tweens::Pause(const TweenId& id) { return runner().Pause(id); }
int Tweens::Play(const TweenId& id) { return runner().Play(id); }

}  // namespace platform
