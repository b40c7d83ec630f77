#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box around `center` in the object's space, turned and scaled with the object.
class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size) { size_ = size; }

    OrientedBox worldBox() const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool BoxCast(const OrientedBox& box, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 bool& overlapsAtStart) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace platform
