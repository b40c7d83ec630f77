#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class Collider2D;
class Rigidbody2D;
class Transform;

// The result of a 2D cast. Reads false when nothing was hit, and also once the collider hit
// has been destroyed, so a hit kept in a field is safe to test later.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;  // of the cast's length

    explicit operator bool() const { return collider.get() != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

}  // namespace platform
