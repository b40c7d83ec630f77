/*
 * Gives the attached physics body a constant angular velocity on each activation, and leaves an
 * object without a body still after a warning.
 */
#include "battle/rotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

void rotation::OnActivate() {
    myrid = GetComponent<Rigidbody2D>();
    if (!myrid) {
        Log::Warning("rotation on \"", gameObject().name(), "\" has no physics body to spin");
        return;
    }
    myrid->SetAngularVelocity(vantocgoc);
}
