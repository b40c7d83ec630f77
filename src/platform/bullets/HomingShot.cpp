/*
 * Sends its bullets from a routine, finding the target's direction anew for each, and extends
 * MotionFor so that they go on turning after it in flight.
 */
#include "platform/bullets/HomingShot.h"

namespace platform {

void HomingShot::Fire() {
    if (bulletNum > 0) StartVolley(Bullets());
}

Routine HomingShot::Bullets() {
    for (int i = 0; i < bulletNum; ++i) {
        FireBullet(AimAngle(180.0f), bulletSpeed);
        // There is no wait after the last bullet, and a delay of zero sends them all in one go.
        if (i + 1 < bulletNum && betweenDelay > 0.0f) {
            co_await Seconds(betweenDelay);
        }
    }
}

BulletMotion HomingShot::MotionFor(float angle, float speed) const {
    BulletMotion m = BaseShot::MotionFor(angle, speed);
    m.homingTarget = targetTransform;
    m.homingAngleSpeed = homingAngleSpeed;
    return m;
}

}  // namespace platform
