/*
 * Counts frame time from activation and returns the object to the pool once the limit is reached.
 * The timed path first checks that the object is not already back; giua and TrungGian recycle
 * without that check.
 */
#include "weapons/ReciclePartical.h"

#include "foundation/ObjectPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void ReciclePartical::OnActivate() {
    countTime = 0.0f;
    isCount = true;
}

void ReciclePartical::OnFrame() {
    if (!isCount) return;
    countTime += Time::deltaTime();
    if (countTime < timeToRecylce) return;
    // Cleared before recycling, so the count ends until the next activation starts it again.
    isCount = false;
    countTime = 0.0f;
    RecycleUnlessIdle();
}

void ReciclePartical::RecycleUnlessIdle() {
    // Returning a copy that is already back would destroy it.
    Transform* parent = transform().parent();
    // An idle copy is recognised by its parent's name alone, so renaming the pool's object would
    // defeat this check.
    if (parent && parent->gameObject().name() == "ObjectPool") return;
    ObjectPool::Recycle(&gameObject());
}

void ReciclePartical::giua() { ObjectPool::Recycle(&gameObject()); }

Routine ReciclePartical::TrungGian() {
    co_await Seconds(timeToRecylce);
    ObjectPool::Recycle(&gameObject());
}
