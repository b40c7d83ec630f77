/*
 * Turns the small boss along its new flight and plays one of two sounds when a contact ends, by
 * which time its velocity is the one it leaves with.
 */
#include "bosses/MiniBoss3_small_Boss.h"

#include <cmath>

#include "battle/Done_GameController.h"
#include "bosses/MiniBossMath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

void MiniBoss3_small_Boss::OnCreate() {
    rigidbody2 = GetComponent<Rigidbody2D>();
    controller = Done_GameController::Current;
}

void MiniBoss3_small_Boss::OnCollisionExit(const Collision2D& collision) {
    if (rigidbody2) {
        const Vector2 v = rigidbody2->velocity();
        // The added 90 makes straight down the unrotated pose: velocity (0, -3) gives -90 + 90 =
        // 0.
        transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, MiniBossMath::Degrees(std::atan2(v.y, v.x)) + 90.0f));
    }
    if (!controller) return;
    const bool other = collision.gameObject && collision.gameObject->name() == "1";
    controller->PlaySound(other ? controller->sound_MiniBoss3_vavaonhau : controller->sound_MiniBoss3_vavaoTuong);
}
