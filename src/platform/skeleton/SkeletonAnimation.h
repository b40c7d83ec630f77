#pragma once

#include "platform/core/Component.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace platform {

// A figure in the world, drawn at its object's position in world units.
class SkeletonAnimation : public Behaviour<SkeletonAnimation, SkeletonComponent> {
protected:
    DrawSpace drawSpace() const override { return DrawSpace::World; }
    Vector2 drawCenter() const override;
    Vector2 drawSize() const override;
};

}  // namespace platform
