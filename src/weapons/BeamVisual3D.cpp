/*
 * Casts a ray or box forward each frame and fits the line, the impact marker and the texture
 * tiling to the length found. A normal beam stops at the first hit and passes it to SimpleAttack;
 * a piercing one keeps its full length and passes all hits to MultipleAttack. Init and
 * SetStatePower set up the values that OnFrame reads.
 */
#include "weapons/BeamVisual3D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

namespace {
constexpr const char* kTexture = "MainTexture";
}

// Looks the particle system up on first need, because SetStatePower may run before OnFirstFrame;
// one already assigned is kept.
void BeamVisual3D::TakeMuzzle() {
    if (!psMuzzle && rayMuzzle) psMuzzle = rayMuzzle->gameObject().GetComponent<ParticleSystem>();
}

void BeamVisual3D::OnFirstFrame() {
    TakeMuzzle();
    initialBeamOffset = Random::Range(0.0f, 5.0f);
    // The working length is taken from MaxBeamLength here and in Init, so a value written to
    // maxBeamLength before either call is lost.
    maxBeamLength = MaxBeamLength;
}

void BeamVisual3D::Init(float damage_, float fireRate) {
    damage = damage_;
    InitfireRate = fireRate;
    initialBeamOffset = Random::Range(0.0f, 5.0f);
    maxBeamLength = MaxBeamLength;
}

void BeamVisual3D::SetStatePower(bool pow) {
    TakeMuzzle();
    // A powered beam scrolls its texture three times as fast, pierces, and is 2 wide instead of
    // 0.8.
    UVTime = pow ? -3.0f : -1.0f;
    IsThrough = pow;
    const float width = pow ? 2.0f : 0.8f;
    if (lineRenderer) lineRenderer->SetWidth(width, width);
    if (psMuzzle) psMuzzle->startSize = pow ? FloatRange(2.0f, 2.2f) : FloatRange(0.8f, 1.5f);
}

// Both hooks are empty so that a plain beam is only a picture; a derived class overrides them to
// act on hits.
void BeamVisual3D::SimpleAttack(const RaycastHit& /*hit*/) {}

void BeamVisual3D::MultipleAttack(const std::vector<RaycastHit>& /*hits*/) {}

// The line runs in the object's own coordinates, along its forward axis.
void BeamVisual3D::Reach(float length) {
    beamLength = length;
    if (lineRenderer) {
        // Point 1 exists only once the line has two points. Point 0 is not written here, so the
        // line starts wherever that point was set.
        if (lineRenderer->positionCount() < 2) lineRenderer->SetPositionCount(2);
        lineRenderer->SetPosition(1, Vector3(0.0f, 0.0f, length));
    }
}

void BeamVisual3D::OnFrame() {
    // The offset grows from the random start with game time: start 2 and UVTime -1 give -1 after 3
    // s.
    if (AnimateUV && lineRenderer)
        lineRenderer->material.SetTextureOffset(
            kTexture, Vector2(initialBeamOffset + static_cast<float>(Time::time()) * UVTime, 0.0f));

    const Vector3 from = transform().position();
    const Vector3 forward = transform().forward();
    const Ray ray(from, forward);
    float length = maxBeamLength;
    if (IsThrough) {
        Reach(length);
        if (rayImpact) rayImpact->SetPosition(from + forward * length);
        hitPoints = UseRaycastBox
                        ? Physics::BoxCastAll(from, halfExtents, forward, transform().rotation(), length, layerMask)
                        : Physics::RaycastAll(ray, length, layerMask);
        // The hook is not called for an empty list, so an override may rely on at least one hit.
        if (!hitPoints.empty()) MultipleAttack(hitPoints);
    } else {
        RaycastHit found;
        bool hitSomething = false;
        if (UseRaycastBox) {
            hitSomething = Physics::BoxCast(from, halfExtents, forward, found, transform().rotation(), length, layerMask);
            // The box result is kept in hitDetect and the ray result in hitPoint; both are
            // overwritten on a miss too.
            hitDetect = found;
        } else {
            hitSomething = Physics::Raycast(ray, found, length, layerMask);
            hitPoint = found;
        }
        if (hitSomething) {
            // This is the straight distance to the contact point. A box can touch beside the axis,
            // so the line's end and the impact marker may then differ.
            length = (found.point - from).magnitude();
            Reach(length);
            if (rayImpact) rayImpact->SetPosition(found.point);
            SimpleAttack(found);
        } else {
            Reach(length);
            if (rayImpact) rayImpact->SetPosition(from + forward * length);
        }
    }
    if (rayMuzzle) rayMuzzle->SetPosition(from);
    // Tiling follows the length so the texture is not stretched: with beamScale 1, a length of 10
    // gives 1 repeat and 5 gives 0.5.
    if (lineRenderer) lineRenderer->material.SetTextureScale(kTexture, Vector2(length * beamScale / 10.0f, 1.0f));
}

void BeamVisual3D::VisitRefs(RefVisitor& visitor) {
    visitor(rayImpact);
    visitor(rayMuzzle);
    visitor(psMuzzle);
    visitor(lineRenderer);
}
