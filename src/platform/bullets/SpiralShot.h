#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// One bullet every `betweenDelay` seconds, each turned `shiftAngle` from the last, starting
// at `startAngle`.
class SpiralShot : public Behaviour<SpiralShot, BaseShot> {
public:
    float startAngle = 180.0f;
    float shiftAngle = 5.0f;
    float betweenDelay = 0.2f;

protected:
    void Fire() override;

private:
    Routine Bullets();
};

}  // namespace platform
