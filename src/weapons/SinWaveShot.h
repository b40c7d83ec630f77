#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Moves its object forward along its up axis while swinging it sideways on a sine wave.
class SinWaveShot : public platform::Behaviour<SinWaveShot> {
public:
    float MoveSpeed = 5.0f;
    float frequency = 10.0f;
    float magnitude = 15.0f;
    platform::Vector3 axis;
    platform::Vector3 pos;  // the centre of the swing
    int rd = 0;             // phase

    void OnFirstFrame() override;
    void OnFrame() override;
};
