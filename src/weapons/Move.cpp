/*
 * Moves a bullet each frame along a fixed direction, in its parent's space. Aim turns an angle
 * into that direction and writes the matching lifetime into the Move_type0 beside it, which does
 * the counting down. Bullets with isNewTypeBulet also gather speed and size in two running totals,
 * which activation clears for the next flight.
 */
#include "weapons/Move.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/Move_type0.h"

using namespace platform;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kShortRise = 9.0f;
constexpr float kLongRise = 10.0f;
}  // namespace

void Move::OnCreate() { hit_ = GetComponent<Move_type0>(); }

void Move::OnActivate() {
    HeSoGiaToc = 0.0f;
    hesoPhongto = 0.0f;
    transform().SetLocalScale(dau);
}

void Move::OnFrame() {
    const float dt = Time::deltaTime();
    Vector3 step;
    if (isNewTypeBulet) {
        if (heso != 0.0f) HeSoGiaToc += dt * heso;
        if (heSoScale != 0.0f) hesoPhongto += dt * heSoScale;
        const Vector3 scale = dau + Vector3(hesoPhongto, hesoPhongto, hesoPhongto);
        // An unchanged scale is not set again: every change re-fits the shot's collider.
        if (!(transform().localScale() == scale)) transform().SetLocalScale(scale);
        // The gain already includes this frame: speed 4 with a gain of 2 moves 6 units per second.
        move2 = Vector3(xDir, yDir, 0.0f) * ((speed + HeSoGiaToc) * dt);
        step = move2;
    } else {
        move = Vector3(xDir, yDir, 0.0f) * (speed * dt);
        step = move;
    }
    transform().SetLocalPosition(transform().localPosition() + step);
}

// At angle 0 and speed 3 a rise of 9 takes 3 s; at 60 degrees yDir is 0.5 and it takes 6 s.
// Acceleration does not enter the lifetime.
void Move::Aim(float g, float s, float rise) {
    goc = g;
    speed = s;
    const float rad = g * kDegToRad;
    xDir = std::sin(rad);
    yDir = std::cos(rad);
    // Speed 0 never times out; a downward angle times out in its first frame.
    if (hit_) hit_->OldTimeToLive = s == 0.0f ? INFINITY : rise / (yDir * s);
}

void Move::SetGocSpeed(float g, float s) { Aim(g, s, kShortRise); }

void Move::SetGocSpeed(float g, float s, float heso_, float dau_, float heSoScale_) {
    Aim(g, s, kLongRise);
    heso = heso_;
    heSoScale = heSoScale_;
    // Only stored here: the scale changes at the next activation, or in the next frame of a bullet
    // with isNewTypeBulet.
    dau = Vector3(dau_, dau_, dau_);
}
