#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "weapons/Turn_Off_Fire.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

// Weapon type 6, the rapid gun: main shots at a rate in proportion to the level, each at a small
// random angle, and a pair of homing shots from the side muzzles on a second timer.
class Shoot_Player7 : public platform::Behaviour<Shoot_Player7>, public Turn_Off_Fire {
public:
    static constexpr int kPowerLevel = 20;
    static constexpr int kFighter = 6;

    platform::Ref<platform::AudioSource> sound1;
    platform::Ref<platform::GameObject> dan1;  // main bullet
    platform::Ref<platform::GameObject> dan3;  // homing bullet, steered by its own component
    platform::Ref<platform::Transform> chuadan;
    float fireRate = 0.2f;
    platform::Vector3 a1{0.0f, 0.5f, 0.0f};  // main muzzle offset
    float speed = 1200.0f;
    platform::Ref<platform::Transform> left;
    platform::Ref<platform::Transform> right;
    platform::Ref<platform::GameObject> bl0;
    platform::Ref<platform::GameObject> dandich;
    int sodan = 0;
    bool IsFire = false;
    float CountDown2 = 0.0f;  // since the last main shot
    float CountDown3 = 0.0f;  // since the last homing pair

    void OnFrame() override;
    void OnDeactivate() override;

    void TurnOffFire() override { IsFire = false; }
    void congdan(int level) override;
    void pow() override;

    void Fire1();
    void Firefind(platform::Transform* mytran);
    void Firelr();

    // The periods at the current level.
    float MainPeriod() const { return fireRate / 1.1f / static_cast<float>(sodan); }
    float HomingPeriod() const { return 0.77f - 0.01f * static_cast<float>(sodan); }
};
