/*
 * Supplies the 2D vector used for positions, sizes and directions, with angles in degrees. Vector2
 * and Vector3 convert into each other, so each header forward-declares the other type, defines its
 * own, and only then includes the other header. The converting constructors come last, when both
 * types are complete, and this works whichever header is included first.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "platform/math/Mathf.h"

namespace platform {

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Not explicit, so a Vector3 can be passed wherever a Vector2 is expected.
    constexpr Vector2(const Vector3& v);  // drops z

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero for vectors of length at most 1e-5, as the game relies on.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }

    // Positive when the vectors point the same way, 0 when perpendicular, and the product of both
    // lengths when parallel.
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Clamped, so the result stays between a and b; LerpUnclamped extrapolates instead.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float m = d.magnitude();
        // Reaching the target exactly avoids overshoot, and the zero test prevents a division by
        // zero when maxDelta is negative. Otherwise, (0, 0) towards (3, 4) by 2 has length 5 and
        // moves to (1.2, 1.6).
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A vector of almost no length has no direction, so the angle is reported as 0.
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
        float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::Rad2Deg;
    }
    // Signed angle in degrees, counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The z part of the 3D cross product, whose sign tells the side: from (0, 1) to (1, 0)
        // gives -1, hence -90 degrees. Exactly opposite vectors give 0 and count as +180.
        float s = from.x * to.y - from.y * to.x;
        return Angle(from, to) * (s >= 0 ? 1.0f : -1.0f);
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // Comparing squared lengths avoids a square root for vectors already within the limit,
        // which are returned unchanged.
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1). The length is kept.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 dir, Vector2 normal) {
        // Needs a unit normal, since its length is not divided out. (1, -1) against (0, 1) has dot
        // -1 and becomes (1, 1).
        return dir - normal * (2.0f * Dot(dir, normal));
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Divides without a zero check, so callers such as MoveTowards test the length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // Equal within 1e-5 in length, the engine's vector equality.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Shares the tolerance of ==, so tiny differences do not count as a change.
    bool operator!=(Vector2 o) const { return !(*this == o); }
    // Index 0 is x and any other index is y, with no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    friend std::ostream& operator<<(std::ostream& os, Vector2 v) {
        return os << '(' << v.x << ", " << v.y << ')';
    }
};

}  // namespace platform

#include "platform/math/Vector3.h"

namespace platform {
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
}  // namespace platform
