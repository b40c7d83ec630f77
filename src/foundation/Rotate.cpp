/*
 * Spins its object about z from its starting angles, adding speed times the frame time.
 */
#include "foundation/Rotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void Rotate::OnFirstFrame() { angle = transform().eulerAngles(); }

void Rotate::OnFrame() {
    angle.z += Time::deltaTime() * speed;
    transform().SetEulerAngles(angle);
}
