/*
 * Fires scattered lines from one routine until bulletNum single bullets are out, so the last line
 * may be cut short. Fire turns away a way count of zero or less before the routine starts, since
 * Lines divides by it and its inner loop would send nothing.
 */
#include "platform/bullets/RandomSpiralMultiShot.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace platform {

namespace {
float Between(float a, float b) { return Random::Range(std::min(a, b), std::max(a, b)); }
}  // namespace

void RandomSpiralMultiShot::Fire() {
    if (spiralWayNum <= 0) {
        Log::Warning("RandomSpiralMultiShot on \"", gameObject().name(), "\" has ", spiralWayNum,
                     " ways; nothing fired");
        return;
    }
    if (bulletNum > 0) StartVolley(Lines());
}

Routine RandomSpiralMultiShot::Lines() {
    const float step = 360.0f / static_cast<float>(spiralWayNum);
    const float half = randomRangeSize * 0.5f;
    int fired = 0;
    for (int line = 0; fired < bulletNum; ++line) {
        for (int way = 0; way < spiralWayNum && fired < bulletNum; ++way, ++fired) {
            float angle = startAngle + step * static_cast<float>(way) + shiftAngle * static_cast<float>(line);
            FireBullet(angle + Between(-half, half), Between(randomSpeedMin, randomSpeedMax));
        }
        if (fired >= bulletNum) break;
        float delay = Between(randomDelayMin, randomDelayMax);
        if (delay > 0.0f) {
            co_await Seconds(delay);
        }
    }
}

}  // namespace platform
