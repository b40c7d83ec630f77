/*
 * Fires bullets singly from a routine, working out each angle from the bullet's index: with the
 * defaults, the third leaves at 190 degrees.
 */
#include "platform/bullets/SpiralShot.h"

namespace platform {

void SpiralShot::Fire() {
    if (bulletNum > 0) StartVolley(Bullets());
}

Routine SpiralShot::Bullets() {
    for (int i = 0; i < bulletNum; ++i) {
        FireBullet(startAngle + shiftAngle * static_cast<float>(i), bulletSpeed);
        if (i + 1 < bulletNum && betweenDelay > 0.0f) {
            co_await Seconds(betweenDelay);
        }
    }
}

}  // namespace platform
