#pragma once

#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class HoleCircleShot;
class RandomShot;
class ShotController;
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace platform

// The bomber: its skeleton's animation events drop its bomb, fire its volleys and chain its
// attack animations; two 3-s rests on one shared clock bring back the next attack.
class MiniBoss7 : public platform::Behaviour<MiniBoss7, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float Heso = 1.0f;
        int _BulletNum = 0;
        float _BulletSpeed = 0.0f;
        float _AccelerationSpeed = 0.0f;
        float _RandomSpeedMin = 0.0f;
        float _RandomSpeedMax = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kRestSeconds = 3.0f;
    static constexpr float kBombHeight = -8.0f;
    static constexpr float kFallPerHeso = 0.66f;
    static constexpr int kRepeats = 8;

    MiniBossTable<Info_Dificulty_Boss> table;
    float speed = 1.0f;
    bool isFire = false;
    bool isFire2 = false;
    int countFire1 = 0;
    platform::Ref<platform::GameObject> BuletType1;
    std::vector<platform::Ref<platform::GameObject>> BuletType2;
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    // 0 idle, 1 and 2 the attacks, 3 the opening attack.
    std::vector<std::string> animation_;
    // 0 bomb, 1 repeat, 2 volley, 3 rest before the opening attack, 4 attack 1.
    std::vector<std::string> events;
    platform::Ref<platform::HoleCircleShot> shot;
    platform::Ref<platform::RandomShot> shot2;
    platform::Tween MoveBuleet;
    platform::Ref<platform::ShotController> ctrl;
    float CountSeconds = 0.0f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    void HandleEvent(const platform::SkeletonEvent& e);

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void PlayBody(int animation, bool loop) const;
    void GoIdle();
};
