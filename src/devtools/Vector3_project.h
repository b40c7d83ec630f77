#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Study: projections on a line and on a plane.
class Vector3_project : public platform::Behaviour<Vector3_project> {
public:
    platform::Vector3 vector, onNormal, Project;
    platform::Ref<platform::Transform> A, B, C, A2, B2, C2;

    void OnFrame() override;
};
