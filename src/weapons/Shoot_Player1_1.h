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

// The default gun, every fighter's weapon at a level's start: volleys of straight bullets,
// from one at level 1 to a fan of twelve at level 13, its power level.
class Shoot_Player1_1 : public platform::Behaviour<Shoot_Player1_1>, public Turn_Off_Fire {
public:
    static constexpr int kPowerLevel = 13;
    static constexpr int kScratch = 20;

    platform::Ref<platform::AudioSource> sound;
    platform::Ref<platform::GameObject> bullet;
    platform::Ref<platform::Transform> parent;
    std::array<platform::Ref<platform::GameObject>, kScratch> dandich;
    std::array<platform::Quaternion, kScratch> myQuater{};
    float fireRate = 0.1f;
    float scale = 1.0f;
    float speed = 10.0f;
    float heSoGiaToc = 0.0f;
    float ScaleBandau = 1.0f;
    float heSoTangScale = 0.0f;
    platform::Vector3 b{0.0f, 0.3f, 0.0f};  // muzzle offset
    platform::Ref<platform::GameObject> loesang;  // muzzle flash
    float CountDown2 = 0.0f;
    int sodan = 0;
    bool IsFire = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void TurnOffFire() override { IsFire = false; }
    void congdan(int level) override;
    void pow() override;

    void FireAll(int no);
    void Fire1();
    void Fire2();
    void Fire3();
    void Fire4();
    void Fire5();
    void Fire6();
    void Fire7();
    void Fire8();
    void Fire9();
    void Fire10();
    void Fire11();
    void Fire12();
    void Fire13();
    void Loesang();
    void tatloesang();

    // The bullets of a volley of level `level` (0 outside 1..13), and bullet i's x offset and
    // sprite angle in degrees.
    static int Bullets(int level);
    static float OffsetX(int level, int i);
    static float Angle(int level, int i);

private:
    void Volley(int level);
};
