#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "weapons/Turn_Off_Fire.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

// Weapon type 3, the missile gun: homing side missiles from two (from level 8 on, four) mounts,
// a straight centre shot, and, with the fighter's special skin, a charged splash shot.
class ShootPlayer3_1 : public platform::Behaviour<ShootPlayer3_1>, public Turn_Off_Fire {
public:
    static constexpr int kPowerLevel = 15;
    static constexpr int kFighter = 3;
    static constexpr int kFourMissilesFrom = 8;

    platform::Ref<platform::GameObject> dan;     // homing missile
    platform::Ref<platform::GameObject> dan1_1;  // centre shot
    platform::Ref<platform::GameObject> dan2;    // charged splash shot; none without it
    platform::Ref<platform::Transform> chuadan;
    platform::Ref<platform::Transform> mid;
    platform::Ref<platform::Transform> right1;  // 30 degrees
    platform::Ref<platform::Transform> left1;   // 150 degrees
    platform::Ref<platform::Transform> right2;  // -30 degrees
    platform::Ref<platform::Transform> left2;   // -150 degrees
    platform::Ref<platform::GameObject> Tukhi;  // the charge visual
    platform::Ref<platform::AudioSource> sound;
    platform::Ref<platform::AudioSource> sound2;
    bool isSkin = false;
    float timewait = 5.0f;  // charge period and duration
    float Firerate = 0.25f;
    float FireRateMinus = 0.01f;
    int heso = 0;  // bullet level
    float TileManHinh = 1.0f;
    std::vector<float> Dame;          // missile damage by level
    std::vector<float> DameMid;       // centre-shot damage by level
    std::vector<float> FireRateNext;  // side-missile period by level
    float speed = 10.0f;              // centre-shot speed
    platform::Tween mySkin;
    platform::Ref<platform::GameObject> dandich;
    platform::Ref<platform::GameObject> dandich2;
    float CountDown1 = 0.0f;  // charge
    float CountDown2 = 0.0f;  // side missiles
    float CountDown3 = 0.0f;  // centre shot
    bool IsFire = false;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void TurnOffFire() override;
    void congdan(int level) override;
    void pow() override;

    // Launches one homing missile from the mount of `angle` (30, 150, -30 or -150).
    void Fire(int angle);
    void FireMid2();
    // Starts a charge; its end releases the charged shot.
    void FireMid();
    void Run();
    // Launches that no step uses: a missile from the centre mount, keeping its last angle; the
    // side pair (four missiles above level 7); all four side missiles.
    void FireFromMid();
    void FireSides();
    void FireAllSides();

    // The centre period at the current level.
    float MidPeriod() const { return Firerate - FireRateMinus * static_cast<float>(heso - 1); }

private:
    bool SkinWorn() const;
    platform::Transform* Mount(int angle) const;
    platform::GameObject* Launch(platform::Transform* mount);

    bool reportedDame_ = false;
    bool reportedDameMid_ = false;
    bool reportedRate_ = false;
};
