#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "bosses/LaserBeam.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/skeleton/AnimationState.h"

namespace platform {
class GameObject;
class LineRenderer;
class NwayShot;
class ShotController;
class SkeletonAnimation;
class Transform;
}  // namespace platform

// The thrower: its animations' events pace six throws of big bullets that burst into rings of
// bullets where the fighter was, then two laser sweeps drawn between points its animation moves.
class MiniBoss12 : public platform::Behaviour<MiniBoss12, BaseBoss> {
  public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float HesoSpeed = 1.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr int kThrows = 6;
    static constexpr float kFirstMoveDelay = 3.0f;

    float isMove = 0.0f;
    float EachTurnMove = 3.0f;
    float RandomXmin = -2.0f, RandomXmax = 2.0f;
    float RandomYMin = 1.5f, RandomYMax = 3.5f;
    float TimeMove = 1.5f;
    MiniBossTable<Info_Dificulty_Boss> table;
    float Firerate = 1.5f;
    float heso = 0.0f;
    platform::Ref<platform::GameObject> player;
    std::vector<platform::Ref<platform::GameObject>> BigBullet =
        std::vector<platform::Ref<platform::GameObject>>(5);
    std::vector<platform::Ref<platform::NwayShot>> nwayShot =
        std::vector<platform::Ref<platform::NwayShot>>(5);
    std::vector<platform::Ref<platform::ShotController>> shotCtrls =
        std::vector<platform::Ref<platform::ShotController>>(5);
    platform::Ref<platform::SkeletonAnimation> Boss;
    std::vector<std::string> idle;   // 0 rest, 1 and 2 throws, 3 and 4 laser sweeps
    std::vector<std::string> Event;  // 0..10, see AllEvent
    bool isFire = false;
    float Runtime = 0.0f;
    int CountBigBullet = 0;
    std::array<platform::Ref<platform::Transform>, 2> PositionFire;
    std::array<platform::Ref<platform::Transform>, 2> StartPositon;
    std::array<platform::Ref<platform::Transform>, 2> EndFire;
    std::array<platform::Ref<platform::LineRenderer>, 2> line;
    float SetTextureOffset = 1.0f;
    float SetTextureScale = 1.0f;
    uint32_t colliderMaskPlayer = 0;
    platform::RaycastHit2D target;
    bool lazephai = false;
    bool lazetrai = false;
    int countLaze = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void SetAniMationBoss(int No);
    platform::Routine Fire(int No);
    void AllEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& e);
    void DefaultState();

    // Hands the burst values to every n-way shot: a count below 1 fires no burst.
    void SetBursts(const Info_Dificulty_Boss& row);
    // The turn of a big bullet thrown along `d`, in degrees about the screen axis.
    static float ThrowAngle(const platform::Vector3& d);
    const Info_Dificulty_Boss* Row() const { return table.Entry(dokho, BossName()); }

  private:
    platform::Routine SetfireRate();
    void Settemplate();
    void Play(int animation, bool loop, float timeScale = 1.0f);
    void Laser(int i, bool on);
    bool Is(const platform::SkeletonEvent& e, int n) const;
    bool burstOff_ = false;
};
