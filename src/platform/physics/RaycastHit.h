#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {

class Collider;
class Transform;

// The result of a 3D cast; reads false when nothing was hit or the collider has gone since.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    explicit operator bool() const { return collider.get() != nullptr; }
    Transform* transform() const;
};

}  // namespace platform
