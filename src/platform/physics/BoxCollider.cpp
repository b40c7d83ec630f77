/*
 * Answers ray and swept-box casts against one box by intersecting intervals of distance. Both
 * casts work out the world box afresh from the transform, then narrow an enter/exit range axis by
 * axis and give up once it is empty. The hit is written only on success, so a miss leaves the
 * caller's value untouched.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

namespace {
constexpr float kParallel = 1e-8f;
}

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    return OrientedBox(t.TransformPoint(center_), Vector3::Scale(size_, s) * 0.5f, t.rotation());
}

// Slabs along the box's own axes.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    OrientedBox b = worldBox();
    Vector3 o = ray.origin - b.centre;
    float enter = -Mathf::Infinity, exit = Mathf::Infinity;
    Vector3 normal;
    for (int i = 0; i < 3; ++i) {
        float e = Vector3::Dot(b.axes[i], o);
        float f = Vector3::Dot(b.axes[i], ray.direction);
        if (std::fabs(f) < kParallel) {
            if (std::fabs(e) > b.half[i]) return false;
            continue;
        }
        // Distances to the slab's two faces. With half 1, e = -5 and f = 1 they are 4 and 6; with
        // e = 5 and f = -1 they come out as 6 and 4, hence the swap below.
        float t1 = (-b.half[i] - e) / f, t2 = (b.half[i] - e) / f;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            normal = b.axes[i] * (f > 0.0f ? -1.0f : 1.0f);
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    // A negative enter means the origin is inside the box or the box lies behind it; both count as
    // a miss.
    if (enter < 0.0f || enter > maxDistance) return false;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = normal;
    return true;
}

// Separating axes of two boxes, one moving: along each axis the projections overlap during one
// interval of time, and the boxes touch exactly while all fifteen intervals overlap.
bool BoxCollider::BoxCast(const OrientedBox& box, const Vector3& direction, float maxDistance,
                          RaycastHit& hit, bool& overlapsAtStart) const {
    overlapsAtStart = false;
    OrientedBox target = worldBox();
    Vector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = box.axes[i];
    for (int i = 0; i < 3; ++i) axes[n++] = target.axes[i];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vector3 c = Vector3::Cross(box.axes[i], target.axes[j]);
            // Near-parallel edges give a cross product close to zero, with no direction worth
            // normalizing; the face axes already cover that case.
            if (c.sqrMagnitude() > 1e-6f) axes[n++] = c.normalized();
        }
    }
    Vector3 gap = target.centre - box.centre;
    float enter = -Mathf::Infinity, exit = Mathf::Infinity;
    Vector3 normal = -direction;
    for (int k = 0; k < n; ++k) {
        const Vector3& l = axes[k];
        float r = 0.0f;
        for (int i = 0; i < 3; ++i) {
            r += box.half[i] * std::fabs(Vector3::Dot(box.axes[i], l)) +
                 target.half[i] * std::fabs(Vector3::Dot(target.axes[i], l));
        }
        float d = Vector3::Dot(gap, l);
        float v = Vector3::Dot(direction, l);
        if (std::fabs(v) < kParallel) {
            if (std::fabs(d) > r) return false;
            continue;
        }
        // The projections overlap while |d - v * t| <= r: with d = 5, r = 2 and v = 1, from t = 3
        // to t = 7.
        float t1 = (d - r) / v, t2 = (d + r) / v;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            normal = l * (v > 0.0f ? -1.0f : 1.0f);
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    if (exit < 0.0f || enter > maxDistance) return false;
    // Since exit is at least 0 here, a negative enter means the boxes overlap at the start; the
    // flag is set and the hit stays unfilled.
    if (enter < 0.0f) {
        overlapsAtStart = true;
        return false;
    }
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.normal = normal;
    hit.point = target.ClosestPoint(box.centre + direction * enter);
    return true;
}

}  // namespace platform
