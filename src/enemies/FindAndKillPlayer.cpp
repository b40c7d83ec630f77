/*
 * Steers by physics: each frame the body gets a forward velocity and a spin proportional to how
 * far its heading is off the ship. Without an active ship or a body, nothing is written that
 * frame.
 */
#include "enemies/FindAndKillPlayer.h"

#include <cmath>
#include <numbers>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

void FindAndKillPlayer::OnCreate() {
    rb = GetComponent<Rigidbody2D>();
    if (Done_GameController* c = Done_GameController::Current) closest = c->player;
}

void FindAndKillPlayer::OnFrame() {
    if (!closest || !closest->activeInHierarchy() || !rb) return;
    const Vector3 here = transform().position();
    const Vector3 ship = closest->transform().position();
    Vector2 d(here.x - ship.x, here.y - ship.y);
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    point2Target = length > 0.00001f ? Vector2(d.x / length, d.y / length) : Vector2();
    const float a = static_cast<float>(gocbay) * std::numbers::pi_v<float> / 180.0f;
    const Vector3 up = transform().up();
    const Vector3 right = transform().right();
    // At gocbay 90 the heading is the up direction; at 0 it is right.
    const Vector2 heading(up.x * std::sin(a) + right.x * std::cos(a), up.y * std::sin(a) + right.y * std::cos(a));
    // The cross product picks the turn: heading (0, 1) with the ship to the right gives -200,
    // clockwise.
    rb->SetAngularVelocity(velospeed * (heading.y * point2Target.x - heading.x * point2Target.y));
    rb->SetVelocity(Vector2(velo * heading.x, velo * heading.y));
}
