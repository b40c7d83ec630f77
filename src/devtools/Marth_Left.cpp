/*
 * Maps a timer to a position along x, then advances the timer. With the default ends, t of 0.25
 * gives x of -0.5.
 */
#include "devtools/Marth_Left.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void Marth_Left::OnFrame() {
    const float f = std::clamp(t, 0.0f, 1.0f);
    transform().SetPosition(Vector3(minimum + (maximum - minimum) * f, 0.0f, 0.0f));
    t += 0.5f * Time::deltaTime();
    if (t > 1.0f) t = 0.0f;
}
