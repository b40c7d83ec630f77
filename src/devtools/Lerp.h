#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Study: C sits between A and B at the factor `speed`.
class Lerp : public platform::Behaviour<Lerp> {
public:
    platform::Ref<platform::Transform> A, B, C;
    float speed = 0.0f;

    void OnFrame() override;
};
