/*
 * Turns elapsed time into a fraction of the marker distance, which is measured once on the first
 * frame, and restarts on arrival.
 */
#include "devtools/MoveBgr.h"

#include <algorithm>

#include "platform/core/Time.h"

using namespace platform;

void MoveBgr::OnFirstFrame() {
    startTime = static_cast<float>(Time::time());
    if (startMarker && endMarker) journeyLength = Vector3::Distance(startMarker->position(), endMarker->position());
}

void MoveBgr::OnFrame() {
    if (!startMarker || !endMarker) return;
    const float now = static_cast<float>(Time::time());
    // Markers at one point give length 0, so the fraction is 1 and no division happens. Length 10,
    // speed 2 and 3 s give 0.6.
    const float f = journeyLength > 0.0f ? std::clamp((now - startTime) * speed / journeyLength, 0.0f, 1.0f) : 1.0f;
    transform().SetPosition(Vector3::Lerp(startMarker->position(), endMarker->position(), f));
    if ((transform().position() - endMarker->position()).sqrMagnitude() < 1e-10f) {
        transform().SetPosition(startMarker->position());
        startTime = now;
    }
}
