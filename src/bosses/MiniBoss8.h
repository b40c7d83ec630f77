#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class LineRenderer;
class LinearLockOnShot;
class ShotController;
class SkeletonAnimation;
class Transform;
struct SkeletonEvent;
}  // namespace platform

// The gunner: a cycle timer starts one attack per cycle; two cycles in three a reticle settles
// on the ship and one of its two guns fires at it, every third its six minions fly out at the
// ship, driven by its skeleton's events.
class MiniBoss8 : public platform::Behaviour<MiniBoss8, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float HesoTocdoTrieuHoi = 1.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
        float timeWaitToFire = 1.5f;
    };

    static constexpr int kMinions = 6;
    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kTimerReset = 5.0f;

    MiniBossTable<Info_Dificulty_Boss> table;
    float heso = 1.0f;
    std::array<platform::Ref<platform::GameObject>, kMinions> twoTwin;  // 0..2 left, 3..5 right
    platform::Ref<platform::SkeletonAnimation> Boss;
    // 0 idle, 1 and 2 the summon's steps, 3 the summon call.
    std::vector<std::string> animation_;
    // 1 the summon's end, 2 minions out, 3 the next step, 4 right minions fly, 5 left minions fly.
    std::vector<std::string> events;
    int CountTime = 0;
    float CountSeconds = 0.0f;
    std::array<platform::Ref<platform::ShotController>, 2> ShotCtrl;
    std::array<platform::Ref<platform::LinearLockOnShot>, 2> linearShots;
    platform::Ref<platform::Transform> Target;
    std::array<platform::Ref<platform::LineRenderer>, 2> line;
    bool isBanDan = true;
    std::array<platform::Vector3, kMinions> v_diff{};
    platform::Vector3 leftOrRight;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    // Where minion `No` (0..5) comes out, local to the boss; any other number keeps the last.
    platform::Vector3 NOofEnemy(int No);
    platform::Routine Fire1();
    void HandleEvent_Tu(const platform::SkeletonEvent& e);
    // The length of one cycle for the current entry.
    float CycleSeconds() const;

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void PlayBody(int animation, bool loop) const;
    void Fly(int j, float delay, bool hideAtEnd);
    const Info_Dificulty_Boss* Row() const;
};
