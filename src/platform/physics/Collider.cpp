/*
 * Ties registration with the 3D physics module to activation; the destructor unregisters as well,
 * for a collider destroyed while physics_ is still set.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld3D.h"

namespace platform {

Collider::~Collider() {
    if (physics_) physics_->Unregister(*this);
}

int Collider::layer() const { return gameObject().layer(); }

void Collider::OnActivate() { world().Module<PhysicsWorld3D>().Register(*this); }

void Collider::OnDeactivate() {
    if (physics_) physics_->Unregister(*this);
}

}  // namespace platform
