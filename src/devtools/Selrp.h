#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Study: C halfway along the arc from A's position to B's.
class Selrp : public platform::Behaviour<Selrp> {
public:
    platform::Ref<platform::Transform> A, B, C;

    void OnFrame() override {
        if (A && B && C) C->SetPosition(platform::Vector3::Slerp(A->position(), B->position(), 0.5f));
    }
};
