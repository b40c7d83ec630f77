#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "weapons/Turn_Off_Fire.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

// Weapon type 1, the spread gun: a volley of as many bullets as its level, fanned 2 degrees apart.
class Shoot_Player2 : public platform::Behaviour<Shoot_Player2>, public Turn_Off_Fire {
public:
    static constexpr int kPowerLevel = 14;
    static constexpr int kScratch = 20;

    platform::Ref<platform::AudioSource> sound;
    platform::Ref<platform::GameObject> dan;
    platform::Ref<platform::Transform> chuadan;
    float fireRate = 0.1f;
    int sodan = 0;
    bool IsFire = false;
    float CountDown2 = 0.0f;
    float speed = 10.0f;
    float heSoGiaToc = 0.0f;
    float ScaleBandau = 1.0f;
    float heSoTangScale = 0.0f;
    float scale = 1.0f;
    platform::Ref<platform::GameObject> loesang;  // muzzle flash
    platform::Vector3 Position;                   // muzzle offset
    std::array<platform::Ref<platform::GameObject>, kScratch> dandich;
    std::array<platform::Quaternion, kScratch> myQuater{};

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void TurnOffFire() override { IsFire = false; }
    void congdan(int level) override;
    void pow() override;

    void Fire();
    void Loesang();
    void tatloesang();

    // Bullet k's sprite angle in a volley of `count`, counter-clockwise degrees.
    static float Angle(int count, int k);

private:
    bool reportedWideFan_ = false;
};
