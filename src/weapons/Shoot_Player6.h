#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "weapons/Turn_Off_Fire.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

// Weapon type 5: a heavy centre shot and a side pair on two timers; with the level the periods
// shorten and the shots grow faster, bigger and, by the coefficient tables, stronger.
class Shoot_Player6 : public platform::Behaviour<Shoot_Player6>, public Turn_Off_Fire {
public:
    static constexpr int kPowerLevel = 16;
    static constexpr int kFighter = 5;

    platform::Ref<platform::AudioSource> sound1;
    platform::Ref<platform::GameObject> dan1;  // centre bullet
    platform::Ref<platform::GameObject> dan2;  // side bullet
    platform::Ref<platform::Transform> chuadan;
    platform::Ref<platform::Transform> mid;
    platform::Ref<platform::Transform> left;
    platform::Ref<platform::Transform> right;
    float fireRate = 0.4f;
    float GiamFireRate = 0.01f;     // period cut per level
    float heSoGiamFirerate = 0.8f;  // side period as a fraction of the centre's
    float speed = 10.0f;
    float heSoGiaToc = 0.0f;
    float ScaleBandau = 1.0f;
    float heSoTangScale = 0.0f;
    float heSoGiamSpeed = 1.0f;  // factor on the side bullets' acceleration
    float scale = 1.0f;
    std::vector<float> CoeffiecientBlmid;  // centre damage by level
    std::vector<float> Coefficient;        // side damage by level
    platform::Ref<platform::GameObject> loesang;
    platform::Ref<platform::GameObject> bl0;
    platform::Ref<platform::GameObject> bl1;
    platform::Ref<platform::GameObject> bl2;
    int sodan = 0;
    bool IsFire = false;
    float CountDown2 = 0.0f;  // since the last centre shot
    float CountDown3 = 0.0f;  // since the last side pair

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void TurnOffFire() override { IsFire = false; }
    void congdan(int level) override;
    void pow() override;

    void Fire1();
    void Fire2();
    void Loesang();
    void tatloesang();

    // The centre period at the current level.
    float Period() const { return fireRate - GiamFireRate * static_cast<float>(sodan); }

private:
    platform::GameObject* Shot(platform::GameObject* prefab, platform::Transform* muzzle, float heso,
                               float coefficient);
    static bool Due(float countDown, float period);

    bool reportedMid_ = false;
    bool reportedSide_ = false;
};
