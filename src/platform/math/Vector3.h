/*
 * Supplies the 3D vector that rotations and rays are built on, with y up and z forward. Most
 * operations are inline and return new values, while the two longer ones live in the source file.
 * Near-zero lengths are handled in normalized and in the angle and projection code, so degenerate
 * input gives a defined result instead of NaN. The mutual include with the 2D vector sits at the
 * bottom, after this type is complete.
 */
#pragma once

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/math/Mathf.h"

namespace platform {

struct Vector2;

// Starts at zero when default-constructed, since the fields carry their own initial values.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so 2D vectors pass straight into 3D calls. The body has to wait until Vector2
    // is complete.
    constexpr Vector3(const Vector2& v);  // z = 0

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Skips the square root, which suits comparisons against a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for vectors of length at most 1e-5, as the game relies on.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs and zero when they are parallel. Order matters: right with up
    // gives forward, and swapping them gives back.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        // Clamping here and delegating keeps one blending formula for both versions.
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        // Returns the target itself when it is within reach, so repeated steps settle on it
        // exactly. The zero test guards the division below against a negative maxDelta with cur
        // already at target.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    // Unsigned, from 0 to 180 degrees, and independent of the argument order.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // With a near-zero vector there is no angle to measure, and dividing by this would be
        // unstable.
        if (denom < 1e-15f) return 0.0f;
        // Keeps rounding errors out of acos, which returns NaN for input beyond 1 or -1.
        float d = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(d) * Mathf::Rad2Deg;
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        // Only vectors that are too long are rescaled: (0, 6, 8) limited to 5 has length 10 and
        // becomes (0, 3, 4).
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    // Zero when the normal's squared length is below the smallest positive float.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float s = onNormal.sqrMagnitude();
        // Dividing by the squared length means the normal need not be a unit vector. Projecting
        // (3, 4, 0) on (2, 0, 0) gives 6 / 4 = 1.5 times the normal, which is (3, 0, 0).
        return s < std::numeric_limits<float>::denorm_min() ? Vector3() : onNormal * (Dot(v, onNormal) / s);
    }
    // `v` less its projection on the plane's normal; `v` itself for a zero normal.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        float s = planeNormal.sqrMagnitude();
        // Removes the part along the normal, so (3, 4, 0) with the normal (0, 2, 0) leaves (3, 0,
        // 0).
        return s < std::numeric_limits<float>::denorm_min() ? v : v - planeNormal * (Dot(v, planeNormal) / s);
    }
    // Turns the direction of `a` towards `b` by `t` of the angle between them (t within 0..1),
    // its length blending linearly.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // `a` normalised, `b` made perpendicular to it and normalised, `c` perpendicular to both.
    static void OrthoNormalize(Vector3& a, Vector3& b, Vector3& c);
    static Vector3 Reflect(const Vector3& dir, const Vector3& normal) {
        // Unlike the projections, this does not divide by the normal's length, so the normal must
        // be a unit vector for a true mirror image.
        return dir - normal * (2.0f * Dot(dir, normal));
    }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give
        // (1, 3, 0). With fmin, a NaN component yields to the other number.
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    friend constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
    // Equal within 1e-5 in length, the engine's vector equality.
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Follows the tolerance of ==, so vectors closer than 1e-5 are not reported as different.
    bool operator!=(const Vector3& o) const { return !(*this == o); }
    // Indices 0 and 1 select x and y; any other index selects z, with no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    friend std::ostream& operator<<(std::ostream& os, const Vector3& v) {
        return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    }
};

}  // namespace platform

#include "platform/math/Vector2.h"

namespace platform {
// Defined after the include above, because reading v.x and v.y needs the full Vector2 type.
constexpr Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
}  // namespace platform
