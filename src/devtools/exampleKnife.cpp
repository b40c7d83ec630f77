/*
 * Two flags trigger single test impulses, while the mouse drives a drag from press to release. The
 * press puts the body to sleep, holding moves it with the pointer, and the release wakes it and
 * throws it.
 */
#include "devtools/exampleKnife.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace platform;

Vector3 exampleKnife::PointerInWorld() {
    const Vector2 p = Input::mousePosition();
    Camera* camera = Camera::main();
    Vector3 world = camera ? camera->ScreenToWorldPoint(Vector3(p.x, p.y, 0.0f)) : Vector3(p.x, p.y, 0.0f);
    world.z = 0.0f;
    return world;
}

void exampleKnife::OnFrame() {
    if (!Knife) return;
    // Cleared on use, so setting the flag once gives one impulse.
    if (isMove) {
        isMove = false;
        Knife->AddForce(Vector2(0.0f, speed), ForceMode2D::Impulse);
    }
    if (isRotate) {
        isRotate = false;
        Knife->AddTorque(speed, ForceMode2D::Impulse);
    }
    if (Input::GetMouseButtonDown(0) && !isStart) {
        isStart = true;
        isEnd = false;
        Knife->Sleep();
        Start_ = PointerInWorld();
    }
    if (isStart && Input::GetMouseButton(0)) Knife->transform().SetPosition(PointerInWorld());
    if (isStart && Input::GetMouseButtonUp(0)) {
        isStart = false;
        isEnd = true;
        End_ = PointerInWorld();
        distance = End_ - Start_;
        Knife->WakeUp();
        // With speed 1, a drag of (3, 4) gives that impulse and, from its length 5, a torque of
        // 2.5.
        Knife->AddForce(Vector2(distance.x, distance.y) * speed, ForceMode2D::Impulse);
        Knife->AddTorque(distance.magnitude() * 0.5f * speed, ForceMode2D::Impulse);
    }
}
