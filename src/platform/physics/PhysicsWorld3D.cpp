/*
 * Answers ray and box casts by testing the registered colliders one after another, so a cast costs
 * time in proportion to their number. Register and Unregister maintain that list and store in each
 * collider its own index there. The single casts keep the nearest hit, while the All casts gather
 * hits and sort them by distance.
 */
#include "platform/physics/PhysicsWorld3D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"

namespace platform {

namespace {
bool OnMask(const Collider& c, uint32_t mask) {
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 is
    // undefined. With mask 5, layer 2 passes (5 >> 2 is 1) and layer 1 does not.
    int layer = c.layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}
}  // namespace

PhysicsWorld3D::~PhysicsWorld3D() {
    // A collider that outlives the world must not keep a pointer to it.
    for (Collider* c : colliders_) c->physics_ = nullptr;
}

void PhysicsWorld3D::Register(Collider& c) {
    c.physics_ = this;
    c.index_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
}

void PhysicsWorld3D::Unregister(Collider& c) {
    // The last collider fills the gap, so removal takes constant time but changes the order. If c
    // is itself the last, its index is rewritten here, so -1 has to be set afterwards.
    Collider* last = colliders_.back();
    colliders_[static_cast<size_t>(c.index_)] = last;
    last->index_ = c.index_;
    colliders_.pop_back();
    c.index_ = -1;
    c.physics_ = nullptr;
}

bool PhysicsWorld3D::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, RaycastHit& hit) const {
    hit = {};
    RaycastHit h;
    for (const Collider* c : colliders_) {
        if (!OnMask(*c, layerMask) || !c->Raycast(ray, maxDistance, h)) continue;
        // At equal distances the collider earlier in the list wins.
        if (!hit || h.distance < hit.distance) hit = h;
    }
    return static_cast<bool>(hit);
}

void PhysicsWorld3D::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                std::vector<RaycastHit>& out) const {
    out.clear();
    RaycastHit h;
    for (const Collider* c : colliders_) {
        if (OnMask(*c, layerMask) && c->Raycast(ray, maxDistance, h)) out.push_back(h);
    }
    SortByDistance(out);
}

bool PhysicsWorld3D::BoxCast(const Vector3& centre, const Vector3& halfExtents, const Vector3& direction,
                             const Quaternion& orientation, float maxDistance, uint32_t layerMask,
                             RaycastHit& hit) const {
    hit = {};
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero()) return false;
    OrientedBox box(centre, halfExtents, orientation);
    RaycastHit h;
    bool atStart;
    for (const Collider* c : colliders_) {
        if (!OnMask(*c, layerMask) || !c->BoxCast(box, dir, maxDistance, h, atStart)) continue;
        if (!hit || h.distance < hit.distance) hit = h;
    }
    return static_cast<bool>(hit);
}

void PhysicsWorld3D::BoxCastAll(const Vector3& centre, const Vector3& halfExtents, const Vector3& direction,
                                const Quaternion& orientation, float maxDistance, uint32_t layerMask,
                                std::vector<RaycastHit>& out) const {
    out.clear();
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero()) return;
    OrientedBox box(centre, halfExtents, orientation);
    RaycastHit h;
    bool atStart;
    for (Collider* c : colliders_) {
        if (!OnMask(*c, layerMask)) continue;
        if (c->BoxCast(box, dir, maxDistance, h, atStart)) {
            out.push_back(h);
        } else if (atStart) {
            // The default distance of 0 sorts this entry to the front; no contact point is worked
            // out for it.
            RaycastHit touching;
            touching.collider = c;
            touching.normal = -dir;
            out.push_back(touching);
        }
    }
    SortByDistance(out);
}

}  // namespace platform
