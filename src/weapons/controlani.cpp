/*
 * Disables the object's animator if it has one, and also recycles the object when ishieuung is
 * set.
 */
#include "weapons/controlani.h"

#include "foundation/ObjectPool.h"
#include "platform/render/Animator.h"

using namespace platform;

void controlani::StopAni() {
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    if (ishieuung) ObjectPool::Recycle(&gameObject());
}
