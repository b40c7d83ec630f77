/*
 * Sends one bullet, then waits a random time before the next, rolling angle, speed and pause
 * afresh for each.
 */
#include "platform/bullets/RandomShot.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace platform {

namespace {
// Takes its bounds in either order, so a minimum set above its maximum still gives a valid range.
float Between(float a, float b) { return Random::Range(std::min(a, b), std::max(a, b)); }
}  // namespace

void RandomShot::Fire() {
    if (bulletNum > 0) StartVolley(Bullets());
}

Routine RandomShot::Bullets() {
    for (int i = 0; i < bulletNum; ++i) {
        FireOne();
        // Leaves before the pause, so the routine ends with its last bullet.
        if (i + 1 == bulletNum) break;
        float delay = Between(randomDelayMin, randomDelayMax);
        if (delay > 0.0f) {
            co_await Seconds(delay);
        }
    }
}

void RandomShot::FireOne() {
    float center = aiming ? AimAngle(randomCenterAngle) : randomCenterAngle;
    float half = randomRangeSize * 0.5f;
    FireBullet(Between(center - half, center + half), Between(randomSpeedMin, randomSpeedMax));
}

}  // namespace platform
