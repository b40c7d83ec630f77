#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "weapons/Turn_Off_Fire.h"

namespace platform {
class LineRenderer;
}

class LightningDame;

// Weapon type 4, the beam: switches the beam object on and sets its damage per second, its
// width and the size of its end ball from the bullet level.
class Shoot_Player5 : public platform::Behaviour<Shoot_Player5>, public Turn_Off_Fire {
public:
    static constexpr int kFighter = 4;
    static constexpr float kSkinFactor = 1.6f;

    platform::Ref<platform::GameObject> danset;  // the beam object
    platform::Ref<LightningDame> dame2;
    platform::Ref<platform::GameObject> Laze;   // normal look: child 0 the line, child 1 the end ball
    platform::Ref<platform::GameObject> Laze1;  // the special skin's look
    platform::Ref<platform::LineRenderer> Line;
    platform::Ref<platform::GameObject> ball;
    float berong = 0.0f;  // beam width
    std::string namePlayerPreftMoi;
    float heso = 1.0f;

    void TurnOffFire() override;
    void congdan(int level) override;
    void pow() override;

    // Damage per second for a level's factor, (65 n + 100) at a level, 1270 in power mode.
    float Damage(int factor) const;

private:
    // Takes the beam's component, picks the look and switches the beam on.
    void SwitchOn();
    void Shape(float width, float ballScale);
};
