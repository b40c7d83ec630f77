/*
 * Recycles the bullet on its first contact with an object tagged Destroy, with its trail switched
 * off first; the flag blocks further contacts until the next activation.
 */
#include "weapons/damecuadan.h"

#include "foundation/ObjectPool.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

void damecuadan::OnCreate() { thistrai = GetComponent<TrailRenderer>(); }

void damecuadan::OnTriggerEnter(Collider2D& other) {
    if (isDestroy || !other.gameObject().CompareTag("Destroy")) return;
    isDestroy = true;
    if (thistrai) thistrai->SetEnabled(false);
    ObjectPool::Recycle(&gameObject());
}
