#pragma once

#include "platform/bullets/NwayShot.h"

namespace platform {

// An n-way fan whose centre sways from line to line, `waveRangeSize` degrees from side to
// side at `waveSpeed` degrees of phase a second. Aimed, it sways about the target.
class WavingNwayShot : public Behaviour<WavingNwayShot, NwayShot> {
public:
    float waveSpeed = 180.0f;
    float waveRangeSize = 40.0f;

protected:
    float LineCenter(int line, float elapsed) const override;
};

}  // namespace platform
