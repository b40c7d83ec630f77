#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/AnimationState.h"

namespace platform {
class Bone;
class GameObject;
class LinearLockOnShot;
class ShotController;
class SkeletonAnimation;
}  // namespace platform

class BulleBoss13;

// The launcher: lock-on volleys from its shot controller and, every `Firerate` × `heso` s, a
// volley of six homing bullets that can be shot down; as they end they decide whether the
// lock-on volleys resume or the next homing volley starts at once.
class MiniBoss13 : public platform::Behaviour<MiniBoss13, BaseBoss> {
  public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float HesoSpeed = 1.0f;
        float HealthOfBullet = 0.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr int kHoming = 6;

    float heso = 0.0f;
    MiniBossTable<Info_Dificulty_Boss> table;
    float Firerate = 10.0f;
    float Firerate2 = 0.4f;
    std::vector<platform::Ref<platform::LinearLockOnShot>> Shot;
    platform::Ref<platform::ShotController> ctrl;
    std::vector<platform::Ref<platform::GameObject>> BulletFindAndKillPlayer;
    platform::Ref<platform::GameObject> player;
    std::array<platform::Ref<BulleBoss13>, kHoming> bulleBoss13s;
    platform::Ref<platform::SkeletonAnimation> Boss;
    std::vector<std::string> idle;   // 0 rest, 1 launching
    std::vector<std::string> Event;  // 0 back to rest
    platform::Bone* bone = nullptr;
    platform::Bone* bone2 = nullptr;
    std::string boneName, boneName2;
    bool isFire = false;
    float Runtime = 0.0f;
    float Runtime2 = 0.0f;
    int CountBigBullet = 0;
    std::array<int, kHoming> TemplateVeloSpeed = {165, 170, 155, 175, 170, 156};
    std::array<float, kHoming> TemplateVelo = {2.0f, 2.05f, 1.95f, 2.1f, 1.9f, 2.0f};
    bool Fire2 = false;
    int chanle = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void SetMau(float mau);
    void Setspeed();
    void AllEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& e);
    void DefaultState();
    // A homing bullet has ended: the lock-on volleys resume, or after an odd volley the next
    // homing volley comes at once.
    void BulletEnded();

    const Info_Dificulty_Boss* Row() const { return table.Entry(dokho, BossName()); }

  private:
    platform::Routine SetfireRate();
    void Settemplate();
    void Launch();
    platform::GameObject* Homing(int i) const;
};
