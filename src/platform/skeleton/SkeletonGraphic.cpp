/*
 * Gives the base class's drawing a figure's centre and size in pixels.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

Vector2 SkeletonGraphic::drawCenter() const { return Vector2(transform().position()); }

Vector2 SkeletonGraphic::drawSize() const {
    Vector3 s = transform().lossyScale();
    // Size 2 at 100 pixels per unit and scale -0.5 gives 100 pixels.
    return Vector2(skeletonData->size.x * pixelsPerUnit * std::fabs(s.x),
                   skeletonData->size.y * pixelsPerUnit * std::fabs(s.y));
}

}  // namespace platform
