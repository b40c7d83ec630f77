/*
 * Gives the base class's drawing a figure's centre and size in world units.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

Vector2 SkeletonAnimation::drawCenter() const { return Vector2(transform().position()); }

Vector2 SkeletonAnimation::drawSize() const {
    Vector3 s = transform().lossyScale();
    // A scale of -2 still doubles the size.
    return Vector2(skeletonData->size.x * std::fabs(s.x), skeletonData->size.y * std::fabs(s.y));
}

}  // namespace platform
