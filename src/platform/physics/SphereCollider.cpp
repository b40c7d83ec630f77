/*
 * Tests a ray or a swept box against a sphere whose centre and radius are worked out from the
 * transform at each call. The ray is solved directly, while the box is stepped forward until it
 * touches; both fill in the hit only when they return true.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

namespace {
constexpr float kTouch = 1e-4f;
constexpr int kMaxAdvances = 64;
}  // namespace

Vector3 SphereCollider::worldCenter() const { return transform().TransformPoint(center_); }

float SphereCollider::worldRadius() const {
    Vector3 s = transform().lossyScale();
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    return std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 c = worldCenter();
    float r = worldRadius();
    Vector3 m = ray.origin - c;
    float b = Vector3::Dot(m, ray.direction);
    float q = m.sqrMagnitude() - r * r;
    if (q <= 0.0f) return false;  // starts inside
    // Discriminant of |m + t * direction| = r, valid for a direction of length 1. From 5 units
    // before the centre with r = 1: b = -5, q = 24, disc = 1, so t = 4.
    float disc = b * b - q;
    if (b > 0.0f || disc < 0.0f) return false;
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).normalized();
    return true;
}

// Conservative advancement: the box may move by its distance to the sphere without touching.
bool SphereCollider::BoxCast(const OrientedBox& box, const Vector3& direction, float maxDistance,
                             RaycastHit& hit, bool& overlapsAtStart) const {
    overlapsAtStart = false;
    Vector3 c = worldCenter();
    float r = worldRadius();
    OrientedBox moving = box;
    float t = 0.0f;
    for (int i = 0; i < kMaxAdvances; ++i) {
        moving.centre = box.centre + direction * t;
        Vector3 near = moving.ClosestPoint(c);
        float gap = (near - c).magnitude() - r;
        if (gap <= kTouch) {
            // A box within kTouch of the sphere at t = 0 but not overlapping it is a hit at
            // distance 0, not a start overlap.
            if (t == 0.0f && gap < 0.0f) {
                overlapsAtStart = true;
                return false;
            }
            hit.collider = const_cast<SphereCollider*>(this);
            hit.distance = t;
            hit.normal = (near - c).normalized();
            hit.point = c + hit.normal * r;
            return true;
        }
        t += gap;
        if (t > maxDistance) return false;
    }
    // Using up the steps counts as a miss.
    return false;
}

}  // namespace platform
