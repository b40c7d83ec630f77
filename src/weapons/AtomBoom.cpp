/*
 * Runs the bomb as one routine per activation: a tween to the origin, the blast, then the object's
 * destruction. The blast makes three separate circle queries, one per layer mask, because each
 * kind of target is ended in a different way.
 */
#include "weapons/AtomBoom.h"

#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "foundation/CameraShake.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/tween/Tweens.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

void AtomBoom::OnActivate() { StartRoutine(Fly()); }

Routine AtomBoom::Fly() {
    mytween = Tweens::Move(transform(), Vector3(0.0f, 0.0f, 0.0f), kFlightSeconds);
    // The routine sleeps here until the tween is over, so the blast comes about kFlightSeconds (2
    // s) after activation and at the place reached.
    co_await mytween;
    Overlapthis();
    Destroy(&gameObject());
}

void AtomBoom::Overlapthis() {
    const Vector3 at = transform().position();
    const Vector2 centre(at.x, at.y);
    // Each list is taken before anything is removed, so a removal cannot shift what is found.
    for (Collider2D* collider : Physics2D::OverlapCircleAll(centre, kRadius, colliderMask))
        if (auto* health = collider ? collider->gameObject().GetComponent<Done_DestroyByContact>() : nullptr)
            health->Vacham(damemage);
    // Bullets are not recycled here: with no time left, DestroyAfterTime recycles them in its own
    // next OnFrame.
    for (Collider2D* collider : Physics2D::OverlapCircleAll(centre, kRadius, dandich))
        if (auto* life = collider ? collider->gameObject().GetComponent<DestroyAfterTime>() : nullptr)
            life->OldTimeToLive = 0.0f;
    for (Collider2D* collider : Physics2D::OverlapCircleAll(centre, kRadius, PatternBullet))
        if (auto* health = collider ? collider->gameObject().GetComponent<Done_DestroyByContact>() : nullptr)
            health->Huy();
    if (hieuungvacham) {
        // The effect is a separate clone, scaled before it is activated, so it does not depend on
        // the bomb, which is destroyed right after the blast.
        GameObject& effect = Clone(*hieuungvacham, at, Quaternion::identity());
        effect.transform().SetLocalScale(Vector3(kEffectScale, kEffectScale, kEffectScale));
        effect.SetActive(true);
    }
    if (CameraShake::instance) CameraShake::instance->ShakeCamera(sucmanh, thoigian);
}
