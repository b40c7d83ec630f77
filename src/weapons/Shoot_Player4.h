#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "weapons/Turn_Off_Fire.h"

namespace platform {
class AudioSource;
class Transform;
}  // namespace platform

// A 13-level gun with a power level, firing up to three rings of bullets a volley that drift
// left, straight up and right. Only `congdan(0)` stops it.
class Shoot_Player4 : public platform::Behaviour<Shoot_Player4>, public Turn_Off_Fire {
public:
    static constexpr int kLevels = 13;
    static constexpr float kDrift[3] = {-0.5f, 0.0f, 0.5f};

    platform::Ref<platform::AudioSource> sound;
    platform::Ref<platform::Transform> chuadan;
    float delay = 0.0f;
    float fireRate = 0.5f;
    platform::Vector3 left{0.0f, 0.25f, 0.0f};
    platform::Vector3 mid{0.0f, 0.25f, 0.0f};
    platform::Vector3 right{0.0f, 0.25f, 0.0f};
    platform::Ref<platform::GameObject> dan_mid;  // a group: child 0 carries the ring
    float speed = 4.0f;
    platform::Vector3 a;

    void TurnOffFire() override {}
    void congdan(int level) override;
    void pow() override;

    // Ring sizes left, middle and right of volley step `step` (1..13, 14 for the power step).
    static std::array<int, 3> Groups(int step);

    void Fire(int step);
    void POW() { Fire(kLevels + 1); }
};
