/*
 * Keeps a body's settings and passes them on to its Box2D body whenever one exists. Setters store
 * the value first, so it is kept while there is no body, and getters prefer the live body. Pushes
 * bring the body to its transform before acting, or are added up as pending while an active object
 * has no body yet. Angles are in degrees here and in radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace platform {

namespace {
b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

// Copies the settings but not the world, the body, the collider list or pending pushes, which
// belong to the original.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Behaviour(o), type_(o.type_), velocity_(o.velocity_), angularVelocity_(o.angularVelocity_),
      mass_(o.mass_), drag_(o.drag_), angularDrag_(o.angularDrag_), gravityScale_(o.gravityScale_),
      material_(o.material_) {
    colliders_.reserve(2);  // as a collider's shapes: nothing added at its first build
}

Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->Unregister(*this);
}

void Rigidbody2D::OnActivate() { world().Module<PhysicsWorld2D>().Register(*this); }

void Rigidbody2D::OnDeactivate() {
    if (physics_) physics_->Unregister(*this);
    // A sleep asked for while there was no body does not outlast deactivation.
    asleep_ = false;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (body_) physics_->BodyTypeChanged(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Finite(velocity)) {
        Log::Warning("Velocity ", velocity, " refused on '", gameObject().name(), "'");
        return;
    }
    velocity_ = velocity;
    // A held body counts as sleeping, so a velocity that would move it ends the hold; setting zero
    // leaves it held.
    if (velocity != Vector2::zero()) held_ = false;
    if (body_) body_->SetLinearVelocity(B2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Log::Warning("Angular velocity ", degreesPerSecond, " refused on '", gameObject().name(), "'");
        return;
    }
    angularVelocity_ = degreesPerSecond;
    if (degreesPerSecond != 0.0f) held_ = false;
    // 180 degrees per second reaches Box2D as about 3.14 radians per second.
    if (body_) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Mass ", mass, " refused on '", gameObject().name(), "': it must be above 0");
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not apply gravity to a sleeping body, so without waking it the new scale
        // would show no effect.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetSharedMaterial(PhysicsMaterial2DPtr material) {
    material_ = std::move(material);  // picked up at the next step or query
}

Vector2 Rigidbody2D::position() const {
    if (body_) physics_->SyncOne(const_cast<Rigidbody2D&>(*this));
    // Tested again after the sync, so the transform answers if there is no body at this point.
    if (!body_) {
        Vector3 p = transform().position();
        return {p.x, p.y};
    }
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (body_) physics_->SyncOne(const_cast<Rigidbody2D&>(*this));
    if (!body_) {
        // The angle is that of the turned x axis in the xy plane: a quarter turn gives (0, 1),
        // hence 90. This branch stays within -180 to 180, while Box2D's angle is not wrapped.
        Vector3 r = transform().rotation() * Vector3::right();
        return std::atan2(r.y, r.x) * Mathf::Rad2Deg;
    }
    return body_->GetAngle() * Mathf::Rad2Deg;
}

// Pushes on an active object whose body is not made yet (a hook of a component placed before
// this one) wait for the body; pushes on an inactive object are dropped.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!Finite(force)) {
        Log::Warning("Force ", force, " refused on '", gameObject().name(), "'");
        return;
    }
    if (!body_) {
        if (!gameObject().activeInHierarchy()) return;
        (mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_) += force;
        return;
    }
    // The push must act on the body where its transform is now, not where the last step left it.
    physics_->SyncOne(*this);
    held_ = false;
    // Box2D gathers a force until the next step but applies an impulse to the velocity at once;
    // true wakes the body.
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(B2(force), true);
    else body_->ApplyLinearImpulseToCenter(B2(force), true);
}

// In the axes the object shows now, even if it was turned since the last step.
void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
    // At a rotation of 90, c is 0 and s is 1, so a force of (1, 0) becomes (0, 1) in world axes.
    float a = rotation() * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    AddForce({c * force.x - s * force.y, s * force.x + c * force.y}, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    if (!Finite(force) || !Finite(position)) {
        Log::Warning("Force ", force, " at ", position, " refused on '", gameObject().name(), "'");
        return;
    }
    if (!body_) {
        // With no body to push, the force is split into a central push and the turn it causes
        // about the object's position. An arm of (2, 0) and a force of (0, 3) give a torque of 2 *
        // 3 - 0 * 0 = 6. Both calls drop their share on an inactive object.
        Vector2 arm = position - this->position();
        AddForce(force, mode);
        AddTorque(arm.x * force.y - arm.y * force.x, mode);
        return;
    }
    physics_->SyncOne(*this);
    held_ = false;
    if (mode == ForceMode2D::Force) body_->ApplyForce(B2(force), B2(position), true);
    else body_->ApplyLinearImpulse(B2(force), B2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!std::isfinite(torque)) {
        Log::Warning("Torque ", torque, " refused on '", gameObject().name(), "'");
        return;
    }
    if (!body_) {
        if (!gameObject().activeInHierarchy()) return;
        (mode == ForceMode2D::Force ? pendingTorque_ : pendingAngularImpulse_) += torque;
        return;
    }
    physics_->SyncOne(*this);
    held_ = false;
    if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::Sleep() {
    held_ = false;
    // Box2D also zeroes the velocity and the gathered forces of a body put to sleep.
    if (body_) body_->SetAwake(false);
    else asleep_ = true;
}

void Rigidbody2D::WakeUp() {
    held_ = false;
    if (body_) body_->SetAwake(true);
    asleep_ = false;
}

// A held body reports sleeping even while Box2D has it awake.
bool Rigidbody2D::IsSleeping() const { return body_ ? held_ || !body_->IsAwake() : asleep_; }

// The body weighs `mass` whatever the size of its colliders; their shapes only spread it.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Works out mass, centre and inertia afresh from the fixtures, so the scaling below starts
    // from the present shapes.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0.0f && md.I > 0.0f) {
        // Inertia grows in step with mass: shapes weighing 4 with inertia 2, given a mass of 10,
        // have k = 2.5 and end with inertia 5.
        float k = mass_ / md.mass;
        md.I *= k;
    } else {
        // Without usable shape data there is nothing to scale, and dividing by a zero mass is
        // avoided. Zero inertia means torque does not turn the body.
        md.center.SetZero();
        md.I = 0.0f;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

}  // namespace platform
