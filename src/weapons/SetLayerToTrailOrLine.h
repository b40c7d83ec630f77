#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class LineRenderer;
class TrailRenderer;
}  // namespace platform

// Draws its object's trail and line at order `OrderLayer`.
class SetLayerToTrailOrLine : public platform::Behaviour<SetLayerToTrailOrLine> {
public:
    int OrderLayer = 0;
    platform::Ref<platform::TrailRenderer> myTrail;
    platform::Ref<platform::LineRenderer> myLine;

    void OnCreate() override;
    void OnFirstFrame() override;
};
