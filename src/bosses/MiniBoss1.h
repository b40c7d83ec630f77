#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/skeleton/AnimationState.h"

namespace platform {
class AudioSource;
class Collider2D;
class GameObject;
class LineRenderer;
class LinearLockOnShot;
class ShotController;
class SkeletonAnimation;
class Transform;
}  // namespace platform

class Done_DestroyByContact;

// The ring of four figures fought in three stages: the whole ring, two halves of two parts,
// then the four single parts. The health components of the halves and parts call back into it
// when they die; the fourth part ends the fight.
class MiniBoss1 : public platform::Behaviour<MiniBoss1, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float Health_second = 0.0f;
        float Health_eachMiniBoss = 0.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kMoveSeconds = 3.0f;

    // `InfoBoss` in use, the saved campaign table and the ten daily rows.
    MiniBossTable<Info_Dificulty_Boss> table;
    bool isFire = false;
    platform::Ref<platform::GameObject> Group4Boss;
    std::array<platform::Ref<platform::GameObject>, 4> FourBoss;
    float radius = 1.0f;
    std::array<platform::Ref<platform::GameObject>, 2> GroupTachDoi;
    std::array<platform::Ref<platform::Transform>, 2> GroupTachDoi2;
    std::array<platform::Ref<platform::Collider2D>, 2> collider2Ds_2;
    std::array<platform::Ref<Done_DestroyByContact>, 2> Boss2;
    std::array<platform::Ref<platform::LineRenderer>, 2> Line;
    std::array<platform::Ref<platform::SkeletonAnimation>, 4> boss;
    std::array<platform::Ref<platform::Collider2D>, 4> collider2Ds_4;
    std::array<platform::Ref<Done_DestroyByContact>, 4> Boss_4;
    std::array<platform::Ref<platform::GameObject>, 4> HealthEachBoss;
    platform::Ref<platform::GameObject> HealthBigBoss;
    std::array<platform::Ref<platform::GameObject>, 2> HeathTwentBoss;
    std::vector<std::string> Event;      // 1: the firing event
    std::vector<std::string> Animation;  // 0: idle loop, 1: firing
    float MainTime = 0.0f;
    bool isRun = false;
    int SOTHUTU = 0;
    int TimeForFire = 3;
    int Status = 0;  // 0 before the fight, 1 the ring, 2 split
    bool Start_status2 = false;
    int CountBossRun = 0;
    std::array<platform::Ref<platform::ShotController>, 4> shotCtrls;
    std::array<platform::Ref<platform::LinearLockOnShot>, 4> linearLockOns;
    bool isSet1 = false;  // half 1 has split
    bool isSet2 = false;  // half 0 has split
    std::array<platform::Vector3, 4> RandomVector3{};
    bool isRotate = false;
    int isRunSound = -1;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void Status2();
    void Status3(int i);
    void Status4(int i);
    void CheckDestroy(int i);
    void Default();
    void SetPositionIdle();
    void Rotate(platform::Transform& figure);
    void SetBoss2();
    void SetBoss4();
    void Event0(const platform::SkeletonEvent& e) { OnPartEvent(0, e); }
    void Event1(const platform::SkeletonEvent& e) { OnPartEvent(1, e); }
    void Event2(const platform::SkeletonEvent& e) { OnPartEvent(2, e); }
    void Event3(const platform::SkeletonEvent& e) { OnPartEvent(3, e); }

    const Info_Dificulty_Boss* Row() const { return table.Entry(dokho, BossName()); }

private:
    platform::Routine SetfireRate();
    void Settemplate();
    // The creation step's links: the halves' and parts' colliders and health components.
    void Links();
    void OnPartEvent(int i, const platform::SkeletonEvent& e);
    void PlayFiring(int i);
    void Play(const platform::Ref<platform::AudioSource>& sound) const;
    void TurnHalf(int h, float dt);
    void ChaseShip(int i, float dt);
    void ArmPart(int i);
};
