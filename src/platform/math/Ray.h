#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// A half-line: the camera's ray through a screen point, and what 3D casts take.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();  // kept normalized

    constexpr Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
