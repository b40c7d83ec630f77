/*
 * Deals a bullet's area damage when Move_type0 reports a hit. It gathers the colliders in the
 * circle, spawns the explosion, shakes the camera, and then passes one common damage value to each
 * health component found.
 */
#include "weapons/Overlap.h"

#include <string>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "foundation/CameraShake.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/store/Store.h"
#include "progression/Control_VipSystem.h"
#include "weapons/Move_type0.h"

using namespace platform;

void Overlap::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) chuadan2 = c->ParentOfEffect;
}

void Overlap::Overlapthis() {
    const Vector3 at = transform().position();
    // Gathered at the moment of impact, before the effects spawn; the damage loop below works from
    // this list.
    const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(Vector2(at.x, at.y), bankinh, colliderMask);

    if (hieuungvacham) {
        hieuungno = ObjectPool::Spawn(hieuungvacham.get(), at, Quaternion::identity());
        if (hieuungno) {
            hieuungno->transform().SetLocalScale(Vector3(bankinh, bankinh, bankinh));
            hieuungno->transform().SetParent(chuadan2.get(), true);
        }
    }
    if (CameraShake::instance) CameraShake::instance->ShakeCamera(SucManh, thoiGian);

    const std::string n = std::to_string(Sothutudan);
    const float V = Control_VipSystem::Current ? Control_VipSystem::Current->BenefitFloat(6) : 1.0f;
    // Built from the stored factors and this component's own dame, so multipliers put on the
    // bullet's damemage do not count here. Factor 1.5, power 100, dame 0.5 and VIP 1 give 75.
    damemage = Move_type0::Checked(
        Store::GetFloat("hesodame" + n) * static_cast<float>(Store::GetInt("power" + n)) * dame * V, Sothutudan);
    for (Collider2D* collider : found) {
        if (!collider) continue;
        // There is no falloff: the rim takes as much as the centre.
        if (auto* health = collider->gameObject().GetComponent<Done_DestroyByContact>()) health->Vacham(damemage);
    }
}
