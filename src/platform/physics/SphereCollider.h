#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A sphere around `center` in the object's space; its radius grows with the largest scale.
class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    Vector3 worldCenter() const;
    float worldRadius() const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool BoxCast(const OrientedBox& box, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 bool& overlapsAtStart) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace platform
