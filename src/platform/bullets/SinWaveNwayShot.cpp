/*
 * Takes the bullet motion NwayShot builds and switches on the sine wave with this shot's speed and
 * range.
 */
#include "platform/bullets/SinWaveNwayShot.h"

namespace platform {

BulletMotion SinWaveNwayShot::MotionFor(float angle, float speed) const {
    BulletMotion m = NwayShot::MotionFor(angle, speed);
    m.sineWave = true;
    m.sineWaveSpeed = sineWaveSpeed;
    m.sineWaveRangeSize = sineWaveRangeSize;
    return m;
}

}  // namespace platform
