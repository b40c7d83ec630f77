#pragma once

#include <array>

#include "platform/math/Vector2.h"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points from the other collider towards this one
};

// A collision as one of the two objects sees it; valid for the duration of the hook.
struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // this object's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, null without one
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body, null without one
    GameObject* gameObject = nullptr;       // the other object
    Vector2 relativeVelocity;               // the other body's velocity minus this one's
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;                   // zero at the end of a collision
};

}  // namespace platform
