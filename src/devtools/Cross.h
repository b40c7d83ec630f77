#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Study: cross products of points and of vectors.
class Cross : public platform::Behaviour<Cross> {
public:
    platform::Vector3 a, b, c, KQ, KQ2;
    platform::Ref<platform::Transform> B, C, D;

    void OnFrame() override;
    // The normal of the triangle a, b, c, not normalised.
    static platform::Vector3 GetNormal(const platform::Vector3& a, const platform::Vector3& b,
                                       const platform::Vector3& c);
};
