/*
 * Adds a sine sway to NwayShot's line centre; by default it adds 20 degrees at half a second.
 */
#include "platform/bullets/WavingNwayShot.h"

#include "platform/math/Mathf.h"

namespace platform {

float WavingNwayShot::LineCenter(int line, float elapsed) const {
    return NwayShot::LineCenter(line, elapsed) +
           0.5f * waveRangeSize * Mathf::SinDeg(waveSpeed * elapsed);
}

}  // namespace platform
