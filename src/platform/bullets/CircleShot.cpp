/*
 * Fires the whole ring within Fire, without a routine: 8 bullets leave 45 degrees apart, from 0 to
 * 315.
 */
#include "platform/bullets/CircleShot.h"

namespace platform {

void CircleShot::Fire() {
    if (bulletNum <= 0) return;
    const float step = 360.0f / static_cast<float>(bulletNum);
    for (int i = 0; i < bulletNum; ++i) FireBullet(step * static_cast<float>(i), bulletSpeed);
}

}  // namespace platform
