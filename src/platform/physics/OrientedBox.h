/*
 * Describes a turned box by its centre, axes and half extents, and finds the point of it nearest
 * to a given one.
 */
#pragma once

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// A box in world space: centre, three unit axes and the half extent along each.
struct OrientedBox {
    Vector3 centre;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;

    OrientedBox() = default;
    // The extents are made positive because a mirrored, negative scale would turn the range from
    // -half to half inside out.
    OrientedBox(const Vector3& c, const Vector3& halfExtents, const Quaternion& orientation)
        : centre(c),
          axes{orientation * Vector3::right(), orientation * Vector3::up(), orientation * Vector3::forward()},
          half(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)) {}

    Vector3 ClosestPoint(const Vector3& p) const {
        Vector3 d = p - centre;
        Vector3 q = centre;
        for (int i = 0; i < 3; ++i) {
            float e = Vector3::Dot(d, axes[i]);
            // With half 2, an offset of 5 becomes 2 and one of 1 stays as it is.
            e = e < -half[i] ? -half[i] : (e > half[i] ? half[i] : e);
            q += axes[i] * e;
        }
        return q;
    }
};

}  // namespace platform
