/*
 * Counts the remaining seconds down each frame and recycles the object once they reach zero.
 */
#include "weapons/DestroyAfterTime.h"

#include "foundation/ObjectPool.h"
#include "platform/core/Time.h"

using namespace platform;

void DestroyAfterTime::OnFrame() {
    OldTimeToLive -= Time::deltaTime();
    if (OldTimeToLive <= 0.0f) Destroy();
}

void DestroyAfterTime::OnDeactivate() {
    // Refills the time for the next use: 4 s, not the initial 2.
    if (!isdestroy) OldTimeToLive = 4.0f;
}

void DestroyAfterTime::Destroy() { ObjectPool::Recycle(&gameObject()); }
