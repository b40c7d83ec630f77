#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class LineRenderer;
}

// Runs a line's texture along it with the game clock.
class TestUpdateLine : public platform::Behaviour<TestUpdateLine> {
public:
    bool AnimateUV = false;
    platform::Ref<platform::LineRenderer> lineRenderer;
    // The line's material as of the latest frame.
    platform::Material material;
    float UVTime = 0.0f;
    float initialBeamOffset = 0.0f;

    void OnCreate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;
};
