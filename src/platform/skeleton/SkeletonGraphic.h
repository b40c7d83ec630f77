#pragma once

#include "platform/core/Component.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace platform {

// A figure on the interface, drawn in screen pixels. Until interface layout exists its
// object's position is read as the figure's centre in pixels.
class SkeletonGraphic : public Behaviour<SkeletonGraphic, SkeletonComponent> {
public:
    float pixelsPerUnit = 100.0f;  // screen size of one unit of the skeleton's size

protected:
    DrawSpace drawSpace() const override { return DrawSpace::Screen; }
    Vector2 drawCenter() const override;
    Vector2 drawSize() const override;
};

}  // namespace platform
