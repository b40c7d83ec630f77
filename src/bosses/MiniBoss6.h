#pragma once

#include <array>
#include <span>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class NwayShot;
class ShotController;
}  // namespace platform

// The saw ring: eight saw blades spin while eight ring bullets circle the body, spiral out
// and back in; its shot controller fires aimed volleys and, for most of each 21-s cycle, a
// bomb falls from it every second.
class MiniBoss6 : public platform::Behaviour<MiniBoss6, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
        float GravitiScale = 1.0f;
    };

    static constexpr int kRing = 8;
    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kRadius = 2.0f;
    static constexpr float kBombPeriod = 1.0f;

    MiniBossTable<Info_Dificulty_Boss> table;
    bool isFire = false;
    std::array<platform::Ref<platform::GameObject>, kRing> bullet;
    std::array<platform::Ref<platform::GameObject>, kRing> luoicua;
    platform::Ref<platform::ShotController> shotCtrl;
    platform::Ref<platform::GameObject> HealthBar;
    std::vector<platform::Ref<platform::NwayShot>> lockOnShots;
    std::array<platform::Vector3, kRing> Circle4{};
    std::array<float, kRing> anggle{};
    std::array<platform::Vector3, kRing> Circle6{};
    bool ChophepThaBom = true;
    std::vector<platform::Vector3> Ways;
    std::vector<platform::Vector3> tam;
    float TimeBoom = 0.0f;
    platform::Ref<platform::GameObject> dandich1;
    platform::Ref<platform::GameObject> shot1;  // the bomb

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    void Idle_Default();
    // The list rotated to begin at `Sort`.
    std::vector<platform::Vector3> Way2(int Sort, std::span<const platform::Vector3> input);
    // The rotated list, point j times (1 + j·Biger); its last point is also point `Sort` of Circle6.
    std::vector<platform::Vector3> Way2_bigger(int Sort, std::span<const platform::Vector3> input, float Biger);
    // The rotated list, point j divided by (1 + j·Biger).
    std::vector<platform::Vector3> Way2_smaller(int Sort, std::span<const platform::Vector3> input, float Biger);
    platform::Routine Bantia();
    // Drops one bomb.
    void Fire();

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void Rotated(int Sort, std::span<const platform::Vector3> input);
    float Gravity() const;
};
