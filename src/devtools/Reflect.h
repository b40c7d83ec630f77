#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Study: C is A's position reflected off the plane whose normal is B's position.
class Reflect : public platform::Behaviour<Reflect> {
public:
    platform::Ref<platform::Transform> A, B, C;

    void OnFrame() override {
        if (A && B && C) C->SetPosition(platform::Vector3::Reflect(A->position(), B->position()));
    }
};
