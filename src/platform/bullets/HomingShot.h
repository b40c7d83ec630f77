#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// Bullets one every `betweenDelay` seconds, each leaving toward the target and turning after
// it at most `homingAngleSpeed` degrees a second. Without a target they fly straight down.
class HomingShot : public Behaviour<HomingShot, BaseShot> {
public:
    float betweenDelay = 0.1f;
    float homingAngleSpeed = 20.0f;

protected:
    void Fire() override;
    BulletMotion MotionFor(float angle, float speed) const override;

private:
    Routine Bullets();
};

}  // namespace platform
