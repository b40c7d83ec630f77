/*
 * Flies a homing bullet from activation until its lifetime runs out. Each activation restores
 * health, timer, look and target, so the same object can be used again. Each frame then either
 * ends the bullet or steers it, and the deactivation that follows the end reports back to the
 * boss.
 */
#include "bosses/BulleBoss13.h"

#include <algorithm>
#include <cmath>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/MiniBoss13.h"
#include "bosses/MiniBossMath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

void BulleBoss13::VisitRefs(RefVisitor& v) {
    v(rb);
    v(closest);
    v(boss13);
    v(Mau);
}

void BulleBoss13::OnCreate() {
    Mau = GetComponent<Done_DestroyByContact>();
}

// Nose up the bullet's `gocbay`, the first child (its look) shown and the third (its burst) hidden.
void BulleBoss13::Rest() {
    // At the default `gocbay` of 90 the rotation is 0, so the bullet's up axis points up the
    // screen.
    transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, static_cast<float>(gocbay) - 90.0f));
    Transform& t = transform();
    if (t.childCount() > 0) t.GetChild(0)->gameObject().SetActive(true);
    if (t.childCount() > 2) t.GetChild(2)->gameObject().SetActive(false);
}

void BulleBoss13::OnActivate() {
    if (Mau) Mau->SetHealthToBoss(MauBullet);
    TimeToDisable = 0.0f;
    rb = GetComponent<Rigidbody2D>();
    // Taken once per activation; without a player the bullet flies by Free_Move.
    closest =
        Done_GameController::Current ? Done_GameController::Current->player : Ref<GameObject>();
    Rest();
    Run = true;
}

void BulleBoss13::OnFrame() {
    TimeToDisable += Time::deltaTime();
    // The frame time is added before this strict comparison, so a timer already set to `Wait1`
    // passes it on the next frame with any time in it.
    if (TimeToDisable > Wait1) {
        TimeToDisable = 0.0f;
        Run = false;
        Rest();
        if (Mau) {
            Mau->SetCurrentHealth(0.0f);
            Mau->No();
        }
        gameObject().SetActive(false);
        return;
    }
    if (!Run) return;
    if (closest) {
        const Vector3 f = closest->transform().position();
        if (f.x >= -kBoxX && f.x <= kBoxX && f.y >= -kBoxY && f.y <= kBoxY) {
            SteerToward(Vector2(f.x, f.y));
            return;
        }
    }
    Free_Move();
}

void BulleBoss13::Free_Move() {
    SteerToward(Vector2(0.0f, 10.0f));
}

void BulleBoss13::SteerToward(Vector2 point) {
    const Vector3 p = transform().position();
    const Vector2 away(p.x - point.x, p.y - point.y);
    const float length = away.magnitude();
    // Points from the target to the bullet. A bullet on its target gets a zero vector instead of a
    // division by zero, and so does not turn.
    point2Target = length < 0.00001f ? Vector2(0.0f, 0.0f) : away * (1.0f / length);
    const float a = MiniBossMath::Radians(static_cast<float>(gocbay));
    const Vector3 up = transform().up(), right = transform().right();
    const Vector3 h = up * std::sin(a) + right * std::cos(a);
    if (!rb) return;
    // The cross product of the nose and the direction to the target: nose (0,1) with the target to
    // the right has `point2Target` (-1,0) and gives -600, a clockwise turn. It is also 0 for a
    // target straight behind.
    rb->SetAngularVelocity(velospeed * (h.y * point2Target.x - h.x * point2Target.y));
    rb->SetVelocity(Vector2(h.x, h.y) * velo);
}

void BulleBoss13::OnDeactivate() {
    TimeToDisable = 0.0f;
    // Reached through the SetActive(false) in OnFrame and through any other deactivation too.
    if (boss13) boss13->BulletEnded();
}
