#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/render/Material.h"

namespace platform {
class CircleCollider2D;
class LineRenderer;
}  // namespace platform

class Done_DestroyByContact;

// A lightning beam from this object to a target object, deadly to the ship when it crosses it.
// The base of the enemy health component.
class Electric : public platform::Behaviour<Electric> {
public:
    platform::Ref<platform::LineRenderer> line;
    uint32_t colliderMask = 0;        // what the target search looks for
    uint32_t colliderMaskPlayer = 0;  // what the beam kills
    bool isshooting = false;
    bool findSuccess = false;
    float SetTextureOffset = 1.0f;
    float SetTextureScale = 100.0f;  // hundredths
    platform::RaycastHit2D target;
    platform::RaycastHit2D targetBegin;
    bool BEGIN_TEST = false;
    float R = 0.0f;
    platform::Ref<Done_DestroyByContact> done_DestroyByContact;
    platform::Ref<platform::CircleCollider2D> circle;
    platform::Ref<platform::GameObject> Target;
    platform::Ref<platform::GameObject> Group0;
    int TYPE_OF_ELECTRIC = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void BeginRayCast();
    void SetMaterial(const platform::Material& material, int layerMask, float scale);

protected:
    // Drops the link and clears the beam.
    void DropLink();

private:
    bool IsCountedEnemy() const;
    void ClearBeam();
};
