#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// `bulletNum` bullets one after another, each at a random angle within `randomRangeSize`
// degrees about `randomCenterAngle`, a random speed and a random pause between bullets.
// Aimed, the centre is the target. The random speeds stand in for the bullet speed.
class RandomShot : public Behaviour<RandomShot, BaseShot> {
public:
    float randomCenterAngle = 180.0f;
    float randomRangeSize = 360.0f;
    float randomSpeedMin = 1.0f;
    float randomSpeedMax = 3.0f;
    float randomDelayMin = 0.01f;
    float randomDelayMax = 0.1f;
    bool aiming = false;

protected:
    void Fire() override;

private:
    Routine Bullets();
    void FireOne();
};

}  // namespace platform
