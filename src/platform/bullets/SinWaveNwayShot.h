#pragma once

#include "platform/bullets/NwayShot.h"

namespace platform {

// An n-way fan whose bullets swing across their paths on a sine wave.
class SinWaveNwayShot : public Behaviour<SinWaveNwayShot, NwayShot> {
public:
    float sineWaveSpeed = 360.0f;    // degrees of phase a second
    float sineWaveRangeSize = 1.0f;  // world units from side to side

protected:
    BulletMotion MotionFor(float angle, float speed) const override;
};

}  // namespace platform
