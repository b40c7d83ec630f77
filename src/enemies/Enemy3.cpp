/*
 * Each physics step sets the vertical velocity from the cube of the running time and keeps the
 * horizontal one; touching a trigger tagged "Destroy" removes the object.
 */
#include "enemies/Enemy3.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

void Enemy3::OnFixedStep() {
    auto* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    const float t = static_cast<float>(Time::time());
    // With speed 1 this gives 8 at 2 s and 27 at 3 s.
    body->SetVelocity(Vector2(body->velocity().x, speed * t * t * t));
}

void Enemy3::OnTriggerEnter(Collider2D& other) {
    if (other.gameObject().CompareTag("Destroy")) world().Destroy(gameObject());
}
