/*
 * Moves its object left each frame; adding 16 keeps the overshoot, so -8.1 becomes 7.9.
 */
#include "foundation/NewMoveBackGroundLeft.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void NewMoveBackGroundLeft::OnFrame() {
    Vector3 p = transform().position();
    p.x -= speedy * Time::deltaTime();
    if (p.x < -8.0f) p.x += 16.0f;
    transform().SetPosition(p);
}
