/*
 * Forwards static 3D casts to the physics module of the current world, putting the arguments into
 * the module's order. No state is kept here: the module is looked up on each call, so casts follow
 * a change of the current world.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld3D.h"

namespace platform {

namespace {
PhysicsWorld3D& Casts() { return World::Current().Module<PhysicsWorld3D>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return Casts().Raycast(ray, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    // The module needs somewhere to write its result; this overload drops the details and returns
    // only whether something was hit.
    RaycastHit hit;
    return Casts().Raycast(ray, maxDistance, layerMask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    Casts().RaycastAll(ray, maxDistance, layerMask, hits);
    return hits;
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance, uint32_t layerMask) {
    return Casts().BoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask, hit);
}

std::vector<RaycastHit> Physics::BoxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, uint32_t layerMask) {
    // A fresh list for each call keeps the results of earlier sweeps out; the module fills it by
    // reference.
    std::vector<RaycastHit> hits;
    Casts().BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, hits);
    return hits;
}

}  // namespace platform
