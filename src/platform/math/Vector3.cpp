/*
 * Holds the longer Vector3 operations, which must choose a direction when their input does not
 * define one.
 */
#include "platform/math/Vector3.h"

#include <algorithm>

namespace platform {

namespace {

constexpr float kTiny = 1e-5f;

// Some unit vector perpendicular to the unit vector `n`.
Vector3 AnyPerpendicular(const Vector3& n) {
    // The cross product with right vanishes when `n` lies along the x axis, so up takes over
    // there.
    Vector3 p = Vector3::Cross(n, Vector3::right());
    if (p.sqrMagnitude() < kTiny) p = Vector3::Cross(n, Vector3::up());
    return p.normalized();
}

}  // namespace

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.magnitude(), lb = b.magnitude();
    // A near-zero vector has no direction to turn from, so this falls back to a straight blend.
    if (la < kTiny || lb < kTiny) return LerpUnclamped(a, b, t);
    const Vector3 ua = a / la, ub = b / lb;
    const float d = std::clamp(Dot(ua, ub), -1.0f, 1.0f);
    const float angle = std::acos(d);
    const float length = la + (lb - la) * t;
    if (angle < kTiny) return LerpUnclamped(ua, ub, t).normalized() * length;
    // Opposite directions have no plane of their own: turn through any perpendicular.
    const Vector3 side = 1.0f + d < kTiny ? AnyPerpendicular(ua) : (ub - ua * d).normalized();
    const float turned = angle * t;
    // Halfway from (1, 0, 0) to (0, 3, 0) is a 45 degree turn at length 2.
    return (ua * std::cos(turned) + side * std::sin(turned)) * length;
}

void Vector3::OrthoNormalize(Vector3& a, Vector3& b, Vector3& c) {
    a = a.sqrMagnitude() < kTiny * kTiny ? right() : a.normalized();
    // Works in order: b loses its part along a, then c its parts along both.
    b = b - a * Dot(a, b);
    b = b.sqrMagnitude() < kTiny * kTiny ? AnyPerpendicular(a) : b.normalized();
    c = c - a * Dot(a, c) - b * Dot(b, c);
    c = c.sqrMagnitude() < kTiny * kTiny ? Cross(a, b).normalized() : c.normalized();
}

}  // namespace platform
