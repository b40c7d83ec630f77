/*
 * Moves a bullet each frame from its BulletMotion and tells its hit circle where it went. The pool
 * places and activates the bullet, and Launch then sets its motion; Release ends the flight
 * through the owner's pool, or by destroying the object when the owner is gone. The inFlight_
 * flag, shared with the pool, decides whether a bullet moves and whether a release counts. Drawing
 * through the DrawList is for orphans, whose controller no longer draws them.
 */
#include "platform/bullets/PatternBullet.h"

#include <cmath>

#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/DrawList.h"

namespace platform {

// Owner, motion and flags stay at their defaults. The hit circle is not copied either: the copy
// must find its own, not the template's.
PatternBullet::PatternBullet(const PatternBullet& o)
    : Behaviour(o), Drawable(o), sprite(o.sprite), size(o.size), color(o.color),
      sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder) {}

Vector2 PatternBullet::Direction(float angle) {
    float r = angle * Mathf::Deg2Rad;
    // Angle 0 gives (0, 1) and 90 gives (-1, 0), which is left.
    return Vector2(-std::sin(r), std::cos(r));
}

float PatternBullet::AngleBetween(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    // The inverse of Direction, hence the negated x. A target straight to the right gives -90,
    // returned as 270.
    float a = Mathf::Atan2Deg(-d.x, d.y);
    return a < 0.0f ? a + 360.0f : a;
}

void PatternBullet::Launch(const BulletMotion& motion) {
    motion_ = motion;
    lifetime_ = 0.0f;
    // The path starts where the transform stands now, so the bullet must be placed before it is
    // launched.
    pathPosition_ = transform().position();
    shownAngle_ = motion_.angle;
    transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, motion_.angle));
    PlaceHit(pathPosition_);
}

void PatternBullet::FindHit() {
    // Set before the search, so a bullet without a usable circle is not searched again on each
    // activation.
    hitFound_ = true;
    auto* circle = gameObject().GetComponentInChildren<CircleCollider2D>(true);
    if (!circle || !circle->isTrigger()) return;
    // Only a circle at the bullet's centre stays there whatever the bullet's turn.
    for (const Transform* t = &circle->transform(); t != &transform(); t = t->parent()) {
        if (t->localPosition() != Vector3::zero()) return;
    }
    circle->SetSwarm(true);
    hit_ = Ref<Collider2D>(circle);
}

void PatternBullet::PlaceHit(const Vector3& position) {
    if (Collider2D* hit = hit_.get()) hit->SwarmMoved(Vector2(position.x, position.y));
}

void PatternBullet::Release() {
    // The pool clears the flag as it takes the bullet back, so a second release in the same flight
    // ends here.
    if (!inFlight_) return;
    if (ShotController* owner = owner_.get()) {
        owner->pool().Give(*this);
    } else {
        inFlight_ = false;
        world().Destroy(gameObject());
    }
}

bool PatternBullet::ReleaseToPool(GameObject& object) {
    if (PatternBullet* b = object.GetComponentInParent<PatternBullet>()) {
        b->Release();
        return true;
    }
    Log::Warning("\"", object.name(), "\" is not a pattern bullet; nothing released");
    return false;
}

void PatternBullet::Orphan() {
    owner_.reset();
    orphan_ = true;
    SetDrawn(gameObject().activeInHierarchy());
}

void PatternBullet::SetDrawn(bool drawn) {
    // Registers and unregisters in pairs, however often activation, deactivation and destruction
    // call in.
    if (drawn == registered_) return;
    if (drawn) world().Module<DrawList>().Register(*this);
    else world().Module<DrawList>().Unregister(*this);
    registered_ = drawn;
}

void PatternBullet::OnActivate() {
    if (!hitFound_) FindHit();
    if (orphan_) SetDrawn(true);
}

void PatternBullet::OnDeactivate() {
    // Going inactive because a parent did leaves activeSelf true, and the bullet stays in flight
    // to carry on when the parent returns.
    SetDrawn(false);
    // Switched off directly rather than released: still give it back, or the pool loses it.
    if (inFlight_ && !gameObject().activeSelf() && !gameObject().destroyed()) Release();
}

void PatternBullet::OnDestroy() {
    SetDrawn(false);
    if (inFlight_) {
        // Lost takes the bullet off the live list without making it idle, as its object is going
        // away.
        if (ShotController* owner = owner_.get()) owner->pool().Lost(*this);
        inFlight_ = false;
    }
}

void PatternBullet::OnFrame() {
    if (!inFlight_) return;
    const float dt = Time::deltaTime();
    // With no game time passed, as in a pause, neither position nor lifetime changes.
    if (dt <= 0.0f) return;
    lifetime_ += dt;
    BulletMotion& m = motion_;
    // Speed changes before the step: at speed 2, acceleration 1 and a frame of 0.5 s it becomes
    // 2.5 and the bullet moves 1.25 units.
    m.speed += m.accelerationSpeed * dt;
    Transform& t = transform();
    // An active target replaces accelerationTurn; once it is gone or inactive, the steady turn
    // applies again.
    if (Transform* target = m.homingTarget.get();
        target && target->gameObject().activeInHierarchy()) {
        float wanted = AngleBetween(Vector2(pathPosition_), Vector2(target->position()));
        m.angle = Mathf::MoveTowardsAngle(m.angle, wanted, m.homingAngleSpeed * dt);
    } else {
        m.angle += m.accelerationTurn * dt;
    }
    Vector2 dir = Direction(m.angle);
    pathPosition_ = pathPosition_ + Vector3(dir.x, dir.y, 0.0f) * (m.speed * dt);
    if (m.sineWave) {
        // The swing is measured from the path and never added to it, so it cannot build up. With a
        // range of 2 and 90 degrees a second, the bullet is 1 unit to the side after one second;
        // half the range is the most it strays.
        float swing = 0.5f * m.sineWaveRangeSize * Mathf::SinDeg(m.sineWaveSpeed * lifetime_);
        const Vector3 at = pathPosition_ + Vector3(-dir.y, dir.x, 0.0f) * swing;
        t.SetPosition(at);
        PlaceHit(at);
    } else {
        t.SetPosition(pathPosition_);
        PlaceHit(pathPosition_);
    }
    // A bullet flying straight skips the rotation update.
    if (m.angle != shownAngle_) {
        shownAngle_ = m.angle;
        t.SetRotation(Quaternion::Euler(0.0f, 0.0f, m.angle));
    }
    // Release comes last, because the bullet may be idle or destroyed once it returns.
    if (m.useAutoRelease && lifetime_ >= m.autoReleaseTime) Release();
}

void PatternBullet::EmitDrawItems(DrawList& list) {
    if (sprite.empty()) return;
    // Filled in place: the slot's name keeps its room, so a long sprite name takes no block.
    DrawItem& item = list.NewItem();
    item.space = DrawSpace::World;
    item.sprite.assign(sprite);
    item.color = color;
    item.sortingLayer = sortingLayer;
    item.order = sortingOrder;
    item.center = Vector2(transform().position());
    Vector3 s = transform().lossyScale();
    // The absolute scale keeps the size positive when a parent is mirrored.
    item.size = Vector2(size.x * std::fabs(s.x), size.y * std::fabs(s.y));
    item.rotation = motion_.angle;
    item.source = Ref<GameObject>(&gameObject());
}

}  // namespace platform
