/*
 * Finds the hit collider's transform, or null once the collider is gone.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"

namespace platform {

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

}  // namespace platform
