#pragma once

#include <cmath>
#include <numbers>

#include "platform/math/Vector3.h"

// Angles the mini-bosses turn and aim by.
class MiniBossMath {
public:
    static float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
    static float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }
    // The direction from `from` to `to` in degrees, counter-clockwise from the x axis.
    static float FacingDegrees(const platform::Vector3& from, const platform::Vector3& to) {
        return Degrees(std::atan2(to.y - from.y, to.x - from.x));
    }
    // The unit vector of `v`, zero when it is shorter than `epsilon`.
    static platform::Vector3 UnitOrZero(const platform::Vector3& v, float epsilon = 0.00001f) {
        const float length = v.magnitude();
        if (length <= epsilon) return platform::Vector3::zero();
        return v * (1.0f / length);
    }
};
