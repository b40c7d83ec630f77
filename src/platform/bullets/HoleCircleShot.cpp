/*
 * Walks the places of a full ring and skips those in the gap, whose centre is fixed before the
 * first bullet.
 */
#include "platform/bullets/HoleCircleShot.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

void HoleCircleShot::Fire() {
    if (bulletNum <= 0) return;
    const float hole = aiming ? AimAngle(holeCenterAngle) : holeCenterAngle;
    const float step = 360.0f / static_cast<float>(bulletNum);
    for (int i = 0; i < bulletNum; ++i) {
        float angle = step * static_cast<float>(i);
        // DeltaAngle wraps, so a gap at 0 also takes in places just below 360. With the default
        // settings the places are 36 degrees apart and only the one at 180 is skipped, so nine
        // bullets leave.
        if (std::fabs(Mathf::DeltaAngle(hole, angle)) <= holeSize * 0.5f) continue;
        FireBullet(angle, bulletSpeed);
    }
}

}  // namespace platform
