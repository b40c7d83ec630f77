/*
 * Settles the heading once in Fire and passes it to the routine, which asks BulletAngle before
 * each bullet; a derived kind can change the heading there without touching the timing.
 */
#include "platform/bullets/LinearShot.h"

namespace platform {

void LinearShot::Fire() {
    if (bulletNum > 0) StartVolley(Bullets(aiming ? AimAngle(angle) : angle));
}

Routine LinearShot::Bullets(float lineAngle) {
    for (int i = 0; i < bulletNum; ++i) {
        FireBullet(BulletAngle(i, lineAngle), bulletSpeed);
        if (i + 1 < bulletNum && betweenDelay > 0.0f) {
            co_await Seconds(betweenDelay);
        }
    }
}

float LinearShot::BulletAngle(int /*index*/, float lineAngle) const { return lineAngle; }

}  // namespace platform
