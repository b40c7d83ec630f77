/*
 * Reads a tween's starting state from its target, then writes a value back for each step. Startup
 * must run before Apply, since it fills in the start, the change and the path or shake lists that
 * Apply works from. Reset makes a used record blank again but keeps its list memory. Shakes may
 * also draw on a pool of spare lists, which each thread has for itself.
 */
#include "platform/tween/TweenRecord.h"

#include <cmath>

#include "platform/core/RandomSource.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {

// Shake offset lists made with room ahead of the battle (KeepShakeRoom).
thread_local std::vector<std::vector<Vector3>> spareShakes;

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// fmod keeps the sign of its input, hence a correction on each side: 350 becomes -10 and -270
// becomes 90. Exactly half a turn keeps its direction.
float ShortestTurn(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

// Must be called on the thread that will start the shakes, as the pool is per thread. It tops the
// pool up to the given number; lists already there keep the room they have.
void TweenRecord::KeepShakeRoom(size_t lists, size_t points) {
    spareShakes.reserve(lists);
    while (spareShakes.size() < lists) {
        spareShakes.emplace_back();
        spareShakes.back().reserve(points);
    }
}

void TweenRecord::Startup(RandomSource& random) {
    Transform* t = transform;
    switch (kind) {
    case TweenKind::Move:
        start = local ? t->localPosition() : t->position();
        // Makes the end absolute in place, so running this again with relative still set would add
        // the start twice.
        if (relative) end = start + end;
        change = end - start;
        break;
    case TweenKind::Scale:
        start = t->localScale();
        if (relative) end = start + end;
        change = end - start;
        break;
    case TweenKind::RotateEuler:
        start = local ? t->localEulerAngles() : t->eulerAngles();
        change = relative ? end : end - start;
        // From 350 to 10 degrees the plain difference is -340, which becomes 20. A relative turn
        // is not shortened, so 720 stays two full turns.
        if (!relative && rotateMode == RotateMode::Fast) {
            change = {ShortestTurn(change.x), ShortestTurn(change.y), ShortestTurn(change.z)};
        }
        break;
    case TweenKind::RotateQuaternion:
        startRotation = local ? t->localRotation() : t->rotation();
        if (relative) endRotation = startRotation * endRotation;
        break;
    case TweenKind::Path: {
        start = local ? t->localPosition() : t->position();
        // The path runs from where the object stands now through the caller's points.
        pathPoints.insert(pathPoints.begin(), start);
        // Flattened before Build, so that the length, and with it the speed, is measured without
        // z.
        if (pathOptions.mode == PathMode::Planar) {
            for (Vector3& p : pathPoints) p.z = start.z;
        }
        path.Build(pathPoints, pathOptions.type, pathOptions.closed, pathOptions.resolution);
        // The shift that Apply adds for each whole lap. A closed path ends on its start, so there
        // it is zero.
        change = path.waypoints().back() - start;
        break;
    }
    case TweenKind::Jump:
        start = t->position();
        if (relative) end = start + end;
        change = end - start;
        break;
    case TweenKind::Shake: {
        start = t->localPosition();
        // Offsets to visit in turn, each roughly opposite the last, ending back at the start.
        const int steps = std::max(2, static_cast<int>(static_cast<float>(shakeVibrato) * duration));
        // A record's first shake takes a list kept with room, if one is long enough.
        if (shakeOffsets.capacity() < static_cast<size_t>(steps) && !spareShakes.empty() &&
            spareShakes.back().capacity() >= static_cast<size_t>(steps)) {
            // The swap leaves the record's own shorter list in the pool's last place, and the pop
            // then discards it.
            shakeOffsets.swap(spareShakes.back());
            spareShakes.pop_back();
        }
        shakeOffsets.clear();
        shakeOffsets.reserve(static_cast<size_t>(steps));  // at once, and kept with the record
        float angle = random.RangeFloat(0.0f, 360.0f);
        // One step is left for the closing zero: a vibrato of 10 over 0.5 seconds gives 5 steps,
        // four of them drawn here.
        for (int i = 0; i < steps - 1; ++i) {
            // With a randomness of 30, each turn is between 150 and 210 degrees.
            if (i > 0) angle += 180.0f + random.RangeFloat(-shakeRandomness, shakeRandomness);
            float strength = shakeStrength;
            // Over 5 steps the drawn offsets get 1, 0.8, 0.6 and 0.4 of the strength.
            if (shakeFadeOut) strength *= 1.0f - static_cast<float>(i) / static_cast<float>(steps);
            shakeOffsets.push_back(Vector3(Mathf::CosDeg(angle), Mathf::SinDeg(angle), 0.0f) * strength);
        }
        shakeOffsets.push_back(Vector3::zero());
        break;
    }
    case TweenKind::Value:
        startValue = get();
        if (relative) endValue = startValue + endValue;
        break;
    // A sequence has no value of its own to read; the tweens in it take theirs when the timeline
    // reaches them.
    case TweenKind::Sequence:
        break;
    }
}

void TweenRecord::Apply(float e, int laps) {
    // Whole laps count as whole changes: start 2, change 3, e = 0.5 and one lap give 2 + 3 * 1.5 =
    // 6.5. Back and elastic eases can take e outside 0..1, so k is not clamped.
    const float k = e + static_cast<float>(laps);
    switch (kind) {
    case TweenKind::Move: {
        Vector3 v = start + change * k;
        // Bits 0, 1 and 2 stand for x, y and z. An axis without its bit takes the current
        // position, not the start, so whatever else moves the object along it is not undone.
        if (axes != 0b111) {
            Vector3 now = local ? transform->localPosition() : transform->position();
            for (int a = 0; a < 3; ++a) {
                if (axes & (1u << a)) now[a] = v[a];
            }
            v = now;
        }
        if (snapping) v = Snap(v);
        if (local) transform->SetLocalPosition(v);
        else transform->SetPosition(v);
        break;
    }
    case TweenKind::Scale:
        transform->SetLocalScale(start + change * k);
        break;
    case TweenKind::RotateEuler: {
        // The angles are blended first and converted last; blending two quaternions instead would
        // lose whole turns.
        Quaternion q = Quaternion::Euler(start + change * k);
        if (local) transform->SetLocalRotation(q);
        else transform->SetRotation(q);
        break;
    }
    case TweenKind::RotateQuaternion: {
        Quaternion q = Quaternion::SlerpUnclamped(startRotation, endRotation, e).normalized();
        if (local) transform->SetLocalRotation(q);
        else transform->SetRotation(q);
        break;
    }
    case TweenKind::Path: {
        // Laps are added as an offset because PointAt stops at the ends of the path and cannot run
        // on past them. An ease that overshoots therefore rests on the end point.
        Vector3 v = path.PointAt(e) + change * static_cast<float>(laps);
        if (local) transform->SetLocalPosition(v);
        else transform->SetPosition(v);
        break;
    }
    case TweenKind::Jump: {
        Vector3 v = start + change * k;
        // Each hop is a parabola that peaks at `jumpPower` half way through it.
        float hops = Mathf::Clamp01(e) * static_cast<float>(jumpCount);
        // u is the position within the current hop, and 4 * u * (1 - u) is 0 at its ends and 1 in
        // its middle. With two hops, e = 0.25 gives u = 0.5 and the full jumpPower; at e = 1, u is
        // 0 and the object is down.
        float u = hops - std::floor(hops);
        v.y += jumpPower * 4.0f * u * (1.0f - u);
        if (snapping) v = Snap(v);
        transform->SetPosition(v);
        break;
    }
    case TweenKind::Shake: {
        const float steps = static_cast<float>(shakeOffsets.size());
        float s = Mathf::Clamp01(e) * steps;
        // With 5 offsets, e = 0.5 gives s = 2.5, half way from offset 1 to offset 2. At e = 1, s
        // is 5, one past the last index, hence the limit. The list must not be empty, which
        // Startup ensures.
        int i = std::min(static_cast<int>(s), static_cast<int>(shakeOffsets.size()) - 1);
        Vector3 from = i == 0 ? Vector3::zero() : shakeOffsets[i - 1];
        Vector3 v = start + Vector3::LerpUnclamped(from, shakeOffsets[i], s - static_cast<float>(i));
        if (e >= 1.0f) v = start;
        if (snapping) v = Snap(v);
        transform->SetLocalPosition(v);
        break;
    }
    case TweenKind::Value:
        set(startValue + (endValue - startValue) * k);
        break;
    case TweenKind::Sequence:
        break;
    }
}

void TweenRecord::Reset() {
    // Keep the list memory so that a reused record makes no allocation.
    std::vector<Vector3> keepOffsets = std::move(shakeOffsets);
    std::vector<Vector3> keepPoints = std::move(pathPoints);
    std::vector<SequenceEntry> keepEntries = std::move(entries);
    TweenPath keepPath = std::move(path);
    // Handles name the record by these two numbers, so they outlast the reset. The generation is
    // not advanced here.
    const uint32_t keepIndex = index, keepGeneration = generation;
    *this = TweenRecord();
    index = keepIndex;
    generation = keepGeneration;
    // Clearing drops the elements but not the capacity, so the lists go back empty with their room
    // intact.
    keepOffsets.clear();
    keepPoints.clear();
    keepEntries.clear();
    shakeOffsets = std::move(keepOffsets);
    pathPoints = std::move(keepPoints);
    entries = std::move(keepEntries);
    // Returned with its old curve still in it; the Build in Startup replaces that before Apply
    // reads the path.
    path = std::move(keepPath);
}

}  // namespace platform

