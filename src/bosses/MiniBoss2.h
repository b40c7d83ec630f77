/*
 * Declares the difficulty rows, figures, shots and turn counters of the boss with four twins. The
 * arrays of size four are indexed by twin number, the same number that TypeFire1 takes.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {
class AudioSource;
class GameObject;
class NwayShot;
class ShotController;
class SkeletonAnimation;
}  // namespace platform

// The body with four flying twins: every 6 s a turn, two volleys of dashing twins and then
// the n-way shots of its shot controller.
class MiniBoss2 : public platform::Behaviour<MiniBoss2, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float Heso = 1.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kTurnSeconds = 6.0f;
    static constexpr float kDashSeconds = 2.2f;

    bool isFire = false;
    // Stretches the dash: at 1.5 it takes 1.5 × 2.2 = 3.3 s, so a higher value makes slower twins.
    float heso = 1.0f;
    MiniBossTable<Info_Dificulty_Boss> table;
    std::array<platform::Ref<platform::GameObject>, 4> twoTwin;
    // 0..3 the twins' figures, 4 the body's.
    std::array<platform::Ref<platform::SkeletonAnimation>, 5> skeletonAnimations;
    std::vector<std::string> animation_;  // 0 body idle, 1 twin flying, 2 twin dash
    // Turns begun so far; each third one belongs to the shots.
    int CountTime = 0;
    // Seconds since the last turn, compared with kTurnSeconds.
    float CountSeconds = 0.0f;
    platform::Ref<platform::ShotController> ShotCtrl;
    std::vector<platform::Ref<platform::NwayShot>> shots;
    // Aim data per twin, from twin to fighter. Four routines are under way at once, so a single
    // shared value would be overwritten before the dash uses it.
    std::array<platform::Vector3, 4> v_diff{};
    // This member hides the library function of the same name inside the class, hence the std:: in
    // TypeFire1.
    std::array<float, 4> atan2{};
    std::array<platform::Quaternion, 4> quaternion{};
    // Shared by the four routines, but written and used with no wait between.
    float leftOrRight = 0.0f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    platform::Routine TypeFire1(int No);

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void Play(const platform::Ref<platform::AudioSource>& sound) const;
    void PlayOn(int figure, int animation, bool loop) const;
};
