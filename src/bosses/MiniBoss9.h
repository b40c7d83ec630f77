#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BossTable.h"
#include "bosses/TwinBoss.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace platform {
class LinearLockOnShot;
class NwayShot;
class ShotController;
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace platform

// The twins joined by lightning: while both live they fly closed loops round the screen, the
// link between them charged for 9 s at the start of each loop, and both attack when it quiets;
// the survivor jumps and attacks every 3 s.
class MiniBoss9 : public platform::Behaviour<MiniBoss9, TwinBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float Health_second = 0.0f;
        float HesoSpeed = 1.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
        float _BulletSpeed2 = 0.0f;
        int _BulletNum2 = 0;
        float _AccelerationSpeed2 = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kLoopPerHeso = 12.0f;
    static constexpr float kChargedSeconds = 9.0f;
    static constexpr float kJumpPeriod = 3.0f;
    static constexpr float kSurvivorFloor = 300.0f;
    static constexpr float kChargedScale = 35.0f;
    static constexpr float kQuietScale = 220.0f;
    static constexpr float kTwinPlaceholder = 5000.0f;
    static constexpr float kBodyPlaceholder = 10000.0f;
    static constexpr float kTimeReset = 11.9f;

    MiniBossTable<Info_Dificulty_Boss> table;
    float HesoSpeed = 1.0f;
    // 0 the charged phase, 1 the quiet one.
    std::array<platform::Material, 2> material;
    std::array<int, 2> layerMasks{};
    float time2 = 0.0f;
    bool isFire2 = false;
    std::array<platform::Ref<platform::ShotController>, 2> shotCtrls;
    std::array<platform::Ref<platform::ShotController>, 2> OnTwoBoss;
    std::array<platform::Ref<platform::SkeletonAnimation>, 2> animation1;
    std::array<platform::Ref<platform::LinearLockOnShot>, 2> linearLockOns;
    std::array<platform::Ref<platform::NwayShot>, 2> nways;
    std::array<platform::Vector3, 5> Path2 = {platform::Vector3(-2, -3.5f, 0), platform::Vector3(2, -3.5f, 0),
                                              platform::Vector3(2, 3.5f, 0), platform::Vector3(-2, 3.5f, 0),
                                              platform::Vector3(-2, -3.5f, 0)};
    std::array<platform::Vector3, 5> Path3 = {platform::Vector3(2, 3.5f, 0), platform::Vector3(-2, 3.5f, 0),
                                              platform::Vector3(-2, -3.5f, 0), platform::Vector3(2, -3.5f, 0),
                                              platform::Vector3(2, 3.5f, 0)};
    std::array<platform::Vector3, 5> Path4{};
    std::array<platform::Vector3, 5> Path5{};
    std::array<platform::Tween, 2> MoveBoss;
    std::vector<std::string> animation_;  // 0 idle, 1 the attack
    std::vector<std::string> events;      // 0 the attack's fire

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    // Starts both twins' loops, from draws s1 and s2 in [-1, 1].
    void Move();
    void Move(float s1, float s2);
    void HandleEvent_Tu(const platform::SkeletonEvent& e);
    void HandleEvent_Tu2(const platform::SkeletonEvent& e);
    // Twin 0's link: charged or quiet.
    void Charge(bool charged);

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void PlayTwin(int twin, int animation, bool loop) const;
    void FireEvent(int twin, const platform::SkeletonEvent& e);
    void PauseLaser() const;
};
