/*
 * Splits the bullets into lines and fires each as a fan, from a routine when there is more than
 * one. LineCenter is asked once per line, so an aimed fan follows its target between lines.
 */
#include "platform/bullets/NwayShot.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

void NwayShot::Fire() {
    if (wayNum <= 0) {
        Log::Warning("NwayShot on \"", gameObject().name(), "\" has ", wayNum, " ways; nothing fired");
        return;
    }
    if (bulletNum <= 0) return;
    // Rounds up: 12 bullets in 5 ways give (12 + 4) / 5 = 3 lines, of 5, 5 and 2 bullets.
    const int lines = (bulletNum + wayNum - 1) / wayNum;
    if (lines == 1) {
        FireLine(0, bulletNum, 0.0f);
        return;
    }
    StartVolley(Lines(lines));
}

Routine NwayShot::Lines(int lines) {
    float elapsed = 0.0f;
    for (int line = 0; line < lines; ++line) {
        FireLine(line, std::min(wayNum, bulletNum - line * wayNum), elapsed);
        if (line + 1 < lines && nextLineDelay > 0.0f) {
            // Adds up the delays asked for, not the time measured, so line centres do not depend
            // on the frame rate.
            elapsed += nextLineDelay;
            co_await Seconds(nextLineDelay);
        }
    }
}

void NwayShot::FireLine(int line, int count, float elapsed) {
    const float center = LineCenter(line, elapsed);
    // Five ways 10 degrees apart around 180 start at 160 and end at 200. A short last line starts
    // at the same edge, so its 2 bullets leave at 160 and 170.
    const float first = center - betweenAngle * static_cast<float>(wayNum - 1) * 0.5f;
    for (int way = 0; way < count; ++way) {
        FireBullet(first + betweenAngle * static_cast<float>(way), bulletSpeed);
    }
}

float NwayShot::LineCenter(int /*line*/, float /*elapsed*/) const {
    return aiming ? AimAngle(centerAngle) : centerAngle;
}

}  // namespace platform
