#pragma once

#include "platform/bullets/BaseShot.h"

namespace platform {

// A circle of `bulletNum` places with a gap: no bullet leaves within half of `holeSize` of
// `holeCenterAngle`. Aimed, the gap faces the target.
class HoleCircleShot : public Behaviour<HoleCircleShot, BaseShot> {
public:
    float holeCenterAngle = 180.0f;
    float holeSize = 20.0f;
    bool aiming = false;

protected:
    void Fire() override;
};

}  // namespace platform
