#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class Move_type0;

// The straight flight of a player bullet: angle, speed and, for the newer bullets, acceleration
// and growth. Setting the angle and speed also fixes the bullet's lifetime.
class Move : public platform::Behaviour<Move> {
public:
    float goc = 0.0f;    // degrees from straight up, clockwise
    float speed = 0.0f;  // units per second
    bool isNewTypeBulet = false;
    float xDir = 0.0f;
    float yDir = 1.0f;
    float HeSoGiaToc = 0.0f;   // speed gained so far
    float hesoPhongto = 0.0f;  // scale gained so far
    float heso = 0.0f;         // acceleration
    float heSoScale = 0.0f;    // growth per second
    platform::Vector3 dau{1.0f, 1.0f, 1.0f};  // base scale
    platform::Vector3 move2;
    platform::Vector3 move;

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    // Lives until it has risen 9 units at its initial speed.
    void SetGocSpeed(float g, float s);
    // Lives until it has risen 10 units at its initial speed; also sets acceleration and growth.
    void SetGocSpeed(float g, float s, float heso, float dau, float heSoScale);

private:
    void Aim(float g, float s, float rise);
    platform::Ref<Move_type0> hit_;
};
