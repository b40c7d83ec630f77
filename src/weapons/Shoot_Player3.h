#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "weapons/Turn_Off_Fire.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

// Weapon type 2, the tight parallel gun: one to five straight bullets over levels 1 to 5, the
// five-bullet arrow above, with a period that shortens from level 6 to 14.
class Shoot_Player3 : public platform::Behaviour<Shoot_Player3>, public Turn_Off_Fire {
public:
    static constexpr int kPowerLevel = 14;
    static constexpr int kPatterns = 6;
    static constexpr int kMostBullets = 5;

    // A volley's bullets as offsets from the gun's position + (0, 1).
    struct Pattern {
        int count;
        platform::Vector2 offsets[kMostBullets];
    };

    platform::Ref<platform::AudioSource> sound;
    platform::Ref<platform::AudioSource> sound2;
    bool isPlay = false;  // which sound comes next: `sound` when set, else `sound2`
    platform::Ref<platform::GameObject> dan;
    platform::Ref<platform::Transform> chuadan;
    platform::Ref<platform::GameObject> dandich;  // the last bullet fired
    float speed = 10.0f;
    float heSoGiaToc = 0.0f;
    float ScaleBandau = 1.0f;
    float heSoTangScale = 0.0f;
    float scale = 1.0f;
    float fireRate = 0.1f;
    int sodan = 0;
    bool IsFire = false;
    float CountDown2 = 0.0f;
    platform::Ref<platform::GameObject> loesang;  // muzzle flash

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void TurnOffFire() override { IsFire = false; }
    void congdan(int level) override;
    void pow() override;

    // The period factor of level `no`.
    static float FIRE(int no);
    // Pattern 1..6 (`m`), as fired by `Fire<m>`.
    static const Pattern& PatternOf(int m);

    void FireAll(int no);
    void Fire1() { Volley(1); }
    void Fire2() { Volley(2); }
    void Fire3() { Volley(3); }
    void Fire4() { Volley(4); }
    void Fire5() { Volley(5); }
    void Fire6() { Volley(6); }
    // Plays the next of the two sounds.
    void Play();
    void Loesang();
    void tatloesang();

private:
    void Volley(int pattern);
};
