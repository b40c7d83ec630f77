/*
 * Sets the taken flag before recycling, so a second contact can see it.
 */
#include "weapons/all_controler_ofPresent.h"

#include "foundation/ObjectPool.h"

void all_controler_ofPresent::Destroy() {
    isDestroy = true;
    ObjectPool::Recycle(&gameObject());
}
