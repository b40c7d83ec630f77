#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;

namespace platform {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// Force: spread over the next physics step. Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

// A simulated body. It carries the colliders of its object and of its children, moves under
// forces, velocity and gravity while active, and writes its placement back to its transform
// after each physics step. Moving the transform from outside teleports the body.
// Angles are in degrees, counter-clockwise positive; torque is in the simulation's native
// unit (force times distance, turning in radians).
class Rigidbody2D : public Behaviour<Rigidbody2D> {
public:
    Rigidbody2D() { colliders_.reserve(2); }
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    const PhysicsMaterial2DPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2DPtr material);

    // The body's placement in the simulation.
    Vector2 position() const;
    float rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // A force given in the body's own axes.
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;

    void ApplyMass();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;           // kept while there is no live body
    float angularVelocity_ = 0;  // degrees per second, likewise
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool asleep_ = false;
    bool held_ = false;  // asleep, moved by its transform, woken for one step only
    PhysicsMaterial2DPtr material_;

    // Run-time state, kept by PhysicsWorld2D.
    PhysicsWorld2D* physics_ = nullptr;
    int index_ = -1;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    float pose_[3] = {};      // the transform placement last seen or written
    float bodyPose_[3] = {};  // the simulated placement last seen or set
    // Pushes given while active but before the body exists, applied when it is made.
    Vector2 pendingForce_, pendingImpulse_;
    float pendingTorque_ = 0, pendingAngularImpulse_ = 0;
};

}  // namespace platform
