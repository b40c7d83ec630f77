#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Study: a sum of two points, its distance from the origin and their dot product.
class ExampleDot : public platform::Behaviour<ExampleDot> {
public:
    platform::Ref<platform::Transform> B, C, D;
    float k = 0.0f, kc = 0.0f;

    void OnFrame() override;
};
