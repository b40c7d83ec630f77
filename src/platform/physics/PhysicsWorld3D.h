#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;

// The 3D colliders of one world, for ray and box casts.
class PhysicsWorld3D final : public WorldModule {
public:
    explicit PhysicsWorld3D(World& world) : WorldModule(world) {}
    ~PhysicsWorld3D() override;

    bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) const;
    void RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& out) const;
    bool BoxCast(const Vector3& centre, const Vector3& halfExtents, const Vector3& direction,
                 const Quaternion& orientation, float maxDistance, uint32_t layerMask, RaycastHit& hit) const;
    // Boxes touched at the start come first, at distance 0 with the normal against the sweep.
    void BoxCastAll(const Vector3& centre, const Vector3& halfExtents, const Vector3& direction,
                    const Quaternion& orientation, float maxDistance, uint32_t layerMask,
                    std::vector<RaycastHit>& out) const;

private:
    friend class Collider;
    void Register(Collider& c);
    void Unregister(Collider& c);

    std::vector<Collider*> colliders_;
};

}  // namespace platform
