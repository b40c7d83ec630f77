/*
 * Scales each frame's turn by the frame time, so speed ignores frame rate.
 */
#include "screens/rostation_quacau.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void rostation_quacau::OnFrame() { transform().Rotate(Vector3::up(), goc_giay * Time::deltaTime()); }
