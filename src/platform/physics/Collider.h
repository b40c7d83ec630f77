#pragma once

#include "platform/core/Component.h"
#include "platform/math/Ray.h"
#include "platform/physics/OrientedBox.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class PhysicsWorld3D;

// The base of the 3D colliders. They take part in no simulation: only 3D ray and box casts
// see them, while they are active and enabled, on their object's layer.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o) : Component(o) {}
    ~Collider() override;

    int layer() const;

    // The first contact along a cast of the given length, filling point, normal and distance;
    // a cast that starts inside the collider does not see it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The same for a box swept along `direction` (unit length). `overlapsAtStart` tells a box
    // that already touches the collider apart from a miss.
    virtual bool BoxCast(const OrientedBox& box, const Vector3& direction, float maxDistance,
                         RaycastHit& hit, bool& overlapsAtStart) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsWorld3D;
    PhysicsWorld3D* physics_ = nullptr;
    int index_ = -1;
};

}  // namespace platform
