#include "weapons/RecycleAfterTime.h"

#include "foundation/ObjectPool.h"

void RecycleAfterTime::OnActivate() {
    CallLater("Recycle", time, [this] { Recycle(); });
}

// A call left over from a life that ended early would cut the next one short, or return an
// idle copy a second time.
void RecycleAfterTime::OnDeactivate() { CancelCall("Recycle"); }

void RecycleAfterTime::Recycle() { ObjectPool::Recycle(&gameObject()); }
