#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Study: three vectors made orthonormal in place each frame.
class OrthoNormalize : public platform::Behaviour<OrthoNormalize> {
public:
    platform::Vector3 A, B, C, D;

    void OnFrame() override { platform::Vector3::OrthoNormalize(A, B, C); }
};
