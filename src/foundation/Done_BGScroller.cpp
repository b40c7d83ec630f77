/*
 * Moves the object down by speedy * 10 local units per second and lifts it by 3840 after it passes
 * the limit.
 */
#include "foundation/Done_BGScroller.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void Done_BGScroller::OnFrame() {
    Vector3 p = transform().localPosition();
    p.y -= speedy * 10.0f * Time::deltaTime();
    if (p.y < -1500.0f) p.y += 3840.0f;
    transform().SetLocalPosition(p);
}
