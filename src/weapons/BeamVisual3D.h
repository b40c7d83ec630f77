#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace platform

// A beam drawn along its object's forward axis up to the first thing its 3D cast meets, or
// through everything when piercing; what a hit does is left to the two attack hooks.
class BeamVisual3D : public platform::Behaviour<BeamVisual3D> {
public:
    uint32_t layerMask = 0;
    float beamScale = 1.0f;  // texture tiling per 10 units
    float MaxBeamLength = 10.0f;
    float maxBeamLength = 10.0f;
    float beamLength = 0.0f;
    bool AnimateUV = true;
    float UVTime = -1.0f;
    float initialBeamOffset = 0.0f;
    platform::Ref<platform::Transform> rayImpact;
    platform::Ref<platform::Transform> rayMuzzle;
    platform::Ref<platform::ParticleSystem> psMuzzle;
    platform::Ref<platform::LineRenderer> lineRenderer;
    bool IsThrough = false;
    bool UseRaycastBox = false;
    platform::Vector3 halfExtents{0.25f, 0.25f, 0.25f};
    platform::RaycastHit hitPoint;
    platform::RaycastHit hitDetect;
    std::vector<platform::RaycastHit> hitPoints;
    float damage = 0.0f;
    float InitfireRate = 0.0f;

    void OnFirstFrame() override;
    void OnFrame() override;
    // The markers may be the copy's own children.
    void VisitRefs(platform::RefVisitor& visitor) override;

    void Init(float damage, float fireRate);
    void SetStatePower(bool pow);

    virtual void SimpleAttack(const platform::RaycastHit& hit);
    virtual void MultipleAttack(const std::vector<platform::RaycastHit>& hits);

private:
    void TakeMuzzle();
    void Reach(float length);
};
