/*
 * Reaches the body and transform through the collider hit, giving null when there is no collider
 * any more.
 */
#include "platform/physics/RaycastHit2D.h"

#include "platform/physics/Collider2D.h"

namespace platform {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace platform
