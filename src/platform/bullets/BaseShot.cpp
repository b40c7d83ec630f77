/*
 * Holds what the bullet patterns share: starting a volley, taking bullets from a controller's
 * pool, giving them their motion and aiming. Shot remembers the controller and calls the kind's
 * Fire, which sends bullets through FireBullet, at once or from a routine handed to StartVolley.
 * That routine's handle marks the volley as under way, so a kind that fires everything inside Fire
 * never counts as shooting.
 */
#include "platform/bullets/BaseShot.h"

#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// The controller, the volley handle and the shot count are left out on purpose and start at their
// defaults.
BaseShot::BaseShot(const BaseShot& o)
    : Component(o), bulletNum(o.bulletNum), bulletSpeed(o.bulletSpeed),
      accelerationSpeed(o.accelerationSpeed), accelerationTurn(o.accelerationTurn),
      useAutoRelease(o.useAutoRelease), autoReleaseTime(o.autoReleaseTime),
      bulletSprite(o.bulletSprite), firingSound(o.firingSound), targetTransform(o.targetTransform) {}

void BaseShot::Shot(ShotController& controller) {
    if (volley_) return;
    // Must be set before Fire, because FireBullet takes its bullets from this controller and
    // returns null without one.
    controller_ = Ref<ShotController>(&controller);
    ++shotsFired_;
    PlayFiringSound();
    Fire();
}

void BaseShot::Shot() {
    ShotController* c = controller_.get();
    // The controller of the last volley comes first; the search upward runs when there is none or
    // it is gone.
    if (!c) c = gameObject().GetComponentInParent<ShotController>();
    if (!c) {
        Log::Warning("Shot on \"", gameObject().name(), "\" has no shot controller to take bullets from");
        return;
    }
    Shot(*c);
}

void BaseShot::StopShot() {
    if (volley_) StopRoutine(volley_);
    volley_ = {};
}

// Dropping the handle lets the next Shot through; a stale one would make it return early.
void BaseShot::OnDeactivate() { volley_ = {}; }

void BaseShot::VisitRefs(RefVisitor& visitor) { visitor(targetTransform); }

void BaseShot::StartVolley(Routine routine) { volley_ = StartRoutine(std::move(routine)); }

void BaseShot::PlayFiringSound() {
    // The audio source takes over here.
}

BulletMotion BaseShot::MotionFor(float angle, float speed) const {
    BulletMotion m;
    m.angle = angle;
    m.speed = speed;
    m.accelerationSpeed = accelerationSpeed;
    m.accelerationTurn = accelerationTurn;
    m.useAutoRelease = useAutoRelease;
    m.autoReleaseTime = autoReleaseTime;
    return m;
}

PatternBullet* BaseShot::FireBullet(float angle, float speed) {
    // MotionFor is virtual, so what a kind adds, such as homing, reaches bullets fired with a
    // plain angle and speed.
    return FireBullet(MotionFor(angle, speed));
}

PatternBullet* BaseShot::FireBullet(const BulletMotion& motion) {
    ShotController* c = controller_.get();
    if (!c) return nullptr;
    PatternBullet* b = c->SpawnBullet(transform().position());
    if (!b) return nullptr;
    if (!bulletSprite.empty()) b->sprite = bulletSprite;
    // Launch comes after the pool has placed the bullet, since it starts the path from the
    // transform's position.
    b->Launch(motion);
    return b;
}

Transform* BaseShot::activeTarget() const {
    Transform* t = targetTransform.get();
    return (t && t->gameObject().activeInHierarchy()) ? t : nullptr;
}

float BaseShot::AimAngle(float fallback) const {
    Transform* t = activeTarget();
    if (!t) return fallback;
    return PatternBullet::AngleBetween(Vector2(transform().position()), Vector2(t->position()));
}

}  // namespace platform
