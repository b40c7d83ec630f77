/*
 * Calls are forwarded to the clock of whichever world is current at that moment, so all but the
 * constant fixed step abort the process when no world is running.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace platform {

float Time::deltaTime() { return World::Current().clock().deltaTime(); }
float Time::unscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return Clock::kFixedDeltaTime; }
double Time::time() { return World::Current().clock().time(); }
double Time::unscaledTime() { return World::Current().clock().unscaledTime(); }
double Time::realtimeSinceStartup() { return World::Current().clock().realTime(); }
uint64_t Time::frameCount() { return World::Current().clock().frameCount(); }
float Time::scale() { return World::Current().clock().scale; }
// A negative scale is stored as 0, so -0.5 gives 0; no upper limit is set here.
void Time::SetScale(float scale) { World::Current().clock().scale = scale < 0.0f ? 0.0f : scale; }
int Time::targetFrameRate() { return World::Current().clock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { World::Current().clock().targetFrameRate = fps; }

}  // namespace platform
