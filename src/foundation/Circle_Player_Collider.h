#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class LineRenderer;
}

// Draws a closed ellipse around its object with a line whose texture runs round the ring.
class Circle_Player_Collider : public platform::Behaviour<Circle_Player_Collider> {
public:
    int segments = 36;
    float xradius = 1.0f;
    float yradius = 1.0f;
    platform::Ref<platform::LineRenderer> line;
    int layerID = 0;
    float distance = 0.0f;

    void OnActivate() override;
    void OnFrame() override;
    void CreatePoints();
    void VisitRefs(platform::RefVisitor& visitor) override;
};
