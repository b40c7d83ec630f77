#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Spins steadily about the z axis.
class Rotate : public platform::Behaviour<Rotate> {
public:
    platform::Vector3 angle;
    float speed = 0.0f;  // degrees per second

    void OnFirstFrame() override;
    void OnFrame() override;
};
