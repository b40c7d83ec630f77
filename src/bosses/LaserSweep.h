#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SkeletonAnimation;
}

// Turns its object with an animation of a figure: while the figure plays `animation`, the
// local rotation runs from `fromDegrees` to `toDegrees` over the animation's length, so points
// below it sweep as the animation goes.
class LaserSweep : public platform::Behaviour<LaserSweep> {
  public:
    platform::Ref<platform::SkeletonAnimation> body;
    std::string animation;
    float fromDegrees = 0.0f;
    float toDegrees = 0.0f;

    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;
};
