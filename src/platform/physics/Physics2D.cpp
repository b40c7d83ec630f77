/*
 * Gives static access to the current world's 2D physics module, looked up anew on each call. Rays
 * are first turned into segments by RayEnd and then run as linecasts, so both kinds of query share
 * one path. The list queries let the module fill a local vector and return it.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace platform {

namespace {
PhysicsWorld2D& Physics() { return World::Current().Module<PhysicsWorld2D>(); }

// The far end of a ray, or false for a ray without direction.
bool RayEnd(Vector2 origin, Vector2 direction, float distance, Vector2& end, float& length) {
    Vector2 dir = direction.normalized();
    // The test is written as a negation so that a NaN distance is refused along with negative
    // ones. A distance of 0 passes and gives a segment that ends at its origin.
    if (dir == Vector2::zero() || !(distance >= 0.0f)) return false;
    // The cap keeps the end point finite: an infinite ray from (0, 0) along (0, 2) ends at (0,
    // 100000).
    length = std::min(distance, Physics2D::kMaxCastDistance);
    end = origin + dir * length;
    return true;
}
}  // namespace

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
    return Physics().Linecast(start, end, layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    Physics().LinecastAll(start, end, layerMask, hits);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    Vector2 end;
    float length;
    // RayEnd sets the end only on success, so it must not be read before this check; a refused ray
    // gives a default-constructed hit and never reaches the module.
    if (!RayEnd(origin, direction, distance, end, length)) return {};
    return Physics().Linecast(origin, end, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
    Vector2 end;
    float length;
    if (!RayEnd(origin, direction, distance, end, length)) return {};
    return LinecastAll(origin, end, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 centre, float radius, uint32_t layerMask) {
    return Physics().OverlapCircle(centre, radius, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> found;
    Physics().OverlapCircleAll(centre, radius, layerMask, found);
    return found;
}

Vector2 Physics2D::gravity() { return Physics().gravity(); }
void Physics2D::SetGravity(Vector2 gravity) { Physics().SetGravity(gravity); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { Physics().IgnoreLayerCollision(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return Physics().GetIgnoreLayerCollision(a, b); }
uint32_t Physics2D::GetLayerCollisionMask(int layer) { return Physics().LayerCollisionMask(layer); }
void Physics2D::SyncTransforms() { Physics().SyncTransforms(); }

}  // namespace platform
