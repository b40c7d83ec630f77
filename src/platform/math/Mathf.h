/*
 * Provides stateless float helpers for clamping, blending, stepping and wrapping, which the
 * vector, colour and rotation code builds on. Wrapping rests on Repeat: PingPong and DeltaAngle
 * use it, and the angle versions of blending and stepping go through DeltaAngle to take the short
 * way round.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// Scalar helpers in the engine's conventions: angles in degrees.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest normal positive float, not the rounding step near 1, so it is too small for a
    // general tolerance.
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = INFINITY;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) {
        // Equal ends return 0 instead of dividing by zero. Descending ranges work: from 20 to 10,
        // the value 15 gives -5 / -10 = 0.5.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning the target itself prevents overshoot and ends on the exact value. A negative
        // maxDelta moves away from the target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Equal within a relative tolerance, as float comparisons of game values need.
    static bool Approximately(float a, float b) {
        // The small absolute floor lets two zeros compare equal, since the test is strict and the
        // relative part would be 0.
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float b, float e) { return std::pow(b, e); }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static float Repeat(float t, float length) {
        // Flooring makes negative input wrap upwards: -30 with length 360 gives 330. The clamp
        // catches rounding just outside the range, so the result can equal length.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // Folds a double-length cycle into a triangle wave: t = 5 with length 3 gives 3 - |5 - 3|
        // = 1.
        return length - std::fabs(t - length);
    }
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the raw difference of -340 wraps to 20, the short way round.
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        // Aims at current + d, not at target, so the step follows the short way. The result is not
        // wrapped: 350 towards 10 by 15 gives 365.
        return MoveTowards(current, current + d, maxDelta);
    }
    static float SinDeg(float deg) { return std::sin(deg * Deg2Rad); }
    static float CosDeg(float deg) { return std::cos(deg * Deg2Rad); }
    static float TanDeg(float deg) { return std::tan(deg * Deg2Rad); }
    static float Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
};

}  // namespace platform
