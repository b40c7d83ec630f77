/*
 * Sets the velocity once, from the rotation held at that moment, so turning the bullet later does
 * not steer it.
 */
#include "enemies/EnemyBullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

void EnemyBullet::OnFirstFrame() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    const Vector3 up = transform().up();
    body->SetVelocity(Vector2(up.x * speed, up.y * speed));
}
