#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/skeleton/AnimationState.h"

namespace platform {
class AudioSource;
class Collider2D;
class GameObject;
class Rigidbody2D;
class ShotController;
class SkeletonAnimation;
class Transform;
}  // namespace platform

class Done_DestroyByContact;

// The big body that hatches small bosses; they bounce under physics and take turns to aim
// and dash at the ship. A small boss worn down vanishes and is hatched again with fresh
// health; the fight ends when the body's own health falls below 100.
class MiniBoss3 : public platform::Behaviour<MiniBoss3, BaseBoss> {
public:
    struct Info_Dificulty_Boss {
        float Health_BigBoss = 0.0f;
        float Health_SmallBoss = 0.0f;
        int CountSmallBoss = 2;
        float Force = 0.0f;
        float BounCiness = 0.0f;
    };

    static constexpr int kMaxSmall = 4;
    static constexpr float kVanishHealth = 100.0f;

    MiniBossTable<Info_Dificulty_Boss> table;
    platform::PhysicsMaterial2DPtr physicMaterial;
    bool isFire = true;
    platform::Vector2 Force;  // the dash impulse, in the small boss's own frame
    std::vector<platform::Ref<platform::Rigidbody2D>> Rigid_SmallBoss = std::vector<platform::Ref<platform::Rigidbody2D>>(2);
    std::array<platform::Ref<platform::GameObject>, 5> effect;
    platform::Ref<platform::Collider2D> collider2DBoss;
    std::array<platform::Ref<Done_DestroyByContact>, 4> SmallBoss_Destroy;
    platform::Ref<platform::ShotController> shotCtrl;
    platform::Ref<platform::GameObject> ImageBigBoss;
    float TimeCount = 0.0f;
    int leftOrRight = 0;
    int SoMiniBoss = 2;
    platform::Ref<platform::SkeletonAnimation> skeleton;
    std::vector<std::string> animation_;  // 0 idle loop, 1 hatching
    std::vector<std::string> events;      // 0 hatch, 1 end of hatching, 2 idle loop
    platform::Ref<platform::Transform> Ga;
    std::vector<platform::Ref<platform::SkeletonAnimation>> Small;
    std::vector<std::string> animation_small;  // 0 idle loop, 1 aim
    std::string events_small;
    int CountTimeIdle1 = 0;
    int CounBossRuning = 0;
    bool isChangeColor = false;
    std::array<platform::Ref<platform::GameObject>, 4> HealthBar;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void DefaultState();
    void HandleEvent(const platform::SkeletonEvent& e);
    void SetEvent();
    void HandleEvent_Small0(const platform::SkeletonEvent& e) { SmallEvent(0, e); }
    void HandleEvent_Small1(const platform::SkeletonEvent& e) { SmallEvent(1, e); }
    void HandleEvent_Small2(const platform::SkeletonEvent& e) { SmallEvent(2, e); }
    void HandleEvent_Small3(const platform::SkeletonEvent& e) { SmallEvent(3, e); }
    void SetHealthMiniBoss(int i);

    // Small boss i, or null.
    platform::GameObject* SmallBoss(int i) const;
    platform::Rigidbody2D* SmallBody(int i) const;

private:
    platform::Routine SetfireRate();
    void Settemplate();
    void SmallEvent(int i, const platform::SkeletonEvent& e);
    void PlayBody(int animation, bool loop) const;
    void Play(const platform::Ref<platform::AudioSource>& sound) const;
    const Info_Dificulty_Boss* Row() const { return table.Entry(dokho, BossName()); }
    // The count of small bosses the table asks for, kept within what the boss has.
    int ClampedCount(int wanted);

    unsigned listened_ = 0;  // the small bosses whose figure has the listener
};
