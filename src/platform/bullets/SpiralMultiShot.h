#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// `spiralWayNum` spirals at once, evenly round the circle from `startAngle`: each line of
// bullets is turned `shiftAngle` from the last, one line every `betweenDelay` seconds.
class SpiralMultiShot : public Behaviour<SpiralMultiShot, BaseShot> {
public:
    int spiralWayNum = 4;
    float startAngle = 180.0f;
    float shiftAngle = 5.0f;
    float betweenDelay = 0.2f;

protected:
    void Fire() override;

private:
    Routine Lines();
};

}  // namespace platform
