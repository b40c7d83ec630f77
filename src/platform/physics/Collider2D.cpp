/*
 * Connects a 2D collider to the physics module: activation registers it, deactivation or
 * destruction removes it. Setters store the new value and, where the shapes depend on it, mark the
 * collider dirty instead of rebuilding at once. While physics_ is null the setters only store, and
 * the values wait for a later registration.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

Collider2D::~Collider2D() {
    if (physics_) physics_->Unregister(*this);
}

void Collider2D::OnActivate() { world().Module<PhysicsWorld2D>().Register(*this); }

void Collider2D::OnDeactivate() {
    if (physics_) physics_->Unregister(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // A trigger of its own lives outside Box2D's broad phase; a swarm member is a trigger.
    if (ownBody_ || inSwarm_) ShapeChanged();
    else for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset.x == offset_.x && offset.y == offset_.y) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSwarm(bool swarm) {
    if (swarm == swarm_) return;
    swarm_ = swarm;
    ShapeChanged();
}

void Collider2D::SwarmMoved(Vector2 position) {
    // The index counts swarm slots only while inSwarm_ is set; without this test it could move an
    // unrelated member.
    if (inSwarm_) physics_->MoveSwarm(index_, position);
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2DPtr material) {
    material_ = std::move(material);  // picked up at the next step or query
}

void Collider2D::ShapeChanged() {
    if (physics_) physics_->MarkDirty(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The cached body is used only while registered and not dirty. Otherwise the walk starts at
    // the collider's own object, so the nearest body wins, and null means none up to the root.
    if (physics_ && !dirty_) return rigidbody_;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>()) return rb;
    }
    return nullptr;
}

int Collider2D::layer() const { return gameObject().layer(); }

bool Collider2D::OverlapPoint(Vector2 point) const {
    return physics_ && physics_->OverlapPoint(const_cast<Collider2D&>(*this), point);
}

}  // namespace platform
