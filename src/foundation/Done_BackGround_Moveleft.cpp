/*
 * Moves the object left by speedy * 10 local units per second; a wrap adds 2400, which keeps the
 * overshoot.
 */
#include "foundation/Done_BackGround_Moveleft.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void Done_BackGround_Moveleft::OnLateFrame() {
    Vector3 p = transform().localPosition();
    p.x -= speedy * 10.0f * Time::deltaTime();
    if (p.x < -1000.0f) p.x += 2400.0f;
    transform().SetLocalPosition(p);
}
