#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// A multi-spiral with scatter: lines of `spiralWayNum` bullets evenly round the circle from
// `startAngle`, each line turned `shiftAngle` further, every bullet thrown off by up to half
// of `randomRangeSize`, at random speeds, with random pauses between lines.
class RandomSpiralMultiShot : public Behaviour<RandomSpiralMultiShot, BaseShot> {
public:
    int spiralWayNum = 4;
    float startAngle = 180.0f;
    float shiftAngle = 5.0f;
    float randomRangeSize = 30.0f;
    float randomSpeedMin = 1.0f;
    float randomSpeedMax = 3.0f;
    float randomDelayMin = 0.01f;
    float randomDelayMax = 0.1f;

protected:
    void Fire() override;

private:
    Routine Lines();
};

}  // namespace platform
