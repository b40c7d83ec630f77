/*
 * Fires its spirals line by line from one routine, with bulletNum counting single bullets rather
 * than lines.
 */
#include "platform/bullets/SpiralMultiShot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

void SpiralMultiShot::Fire() {
    if (spiralWayNum <= 0) {
        Log::Warning("SpiralMultiShot on \"", gameObject().name(), "\" has ", spiralWayNum,
                     " ways; nothing fired");
        return;
    }
    if (bulletNum > 0) StartVolley(Lines());
}

Routine SpiralMultiShot::Lines() {
    const float step = 360.0f / static_cast<float>(spiralWayNum);
    int fired = 0;
    for (int line = 0; fired < bulletNum; ++line) {
        // With 10 bullets and 4 ways, the lines hold 4, 4 and 2.
        for (int way = 0; way < spiralWayNum && fired < bulletNum; ++way, ++fired) {
            FireBullet(startAngle + step * static_cast<float>(way) + shiftAngle * static_cast<float>(line),
                       bulletSpeed);
        }
        // No pause follows the last bullet, and a delay of zero or less sends all lines without
        // waiting.
        if (fired < bulletNum && betweenDelay > 0.0f) {
            co_await Seconds(betweenDelay);
        }
    }
}

}  // namespace platform
