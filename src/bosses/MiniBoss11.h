/*
 * Holds the state and tunables of a boss with two beam emitters. Entry i of line2, BigLine,
 * BeginBigLaze and Target2 belongs to the same emitter: ShowTarget stores the aimed points, EndOf
 * derives the beam ends from them, and FireType2 draws from the emitters to those ends.
 * CountToFireBigLaze, timeOnShow_EachLaze and FireOrDone carry the attack cycle from one frame to
 * the next.
 */
#pragma once

#include <array>
#include <string>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "bosses/LaserBeam.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {
class AudioSource;
class Bone;
class GameObject;
class LineRenderer;
class LinearLockOnShot;
class ShotController;
class SkeletonAnimation;
class Transform;
}  // namespace platform

// The flyer with two big lasers: it wanders, aims its body and two bones at the fighter and
// runs a cycle of three periods: a lock-on volley with its aim frozen, a double big laser, a
// second lock-on volley.
class MiniBoss11 : public platform::Behaviour<MiniBoss11, BaseBoss> {
  public:
    // The bullet fields without a trailing 2 go to the three linearShots, those with it to the two
    // linearLock shots. HesoSpeed multiplies times, so a value of 2 makes the periods twice as
    // long.
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float HesoSpeed = 1.0f;
        float _BulletSpeed = 0.0f;
        int _BulletNum = 0;
        float _AccelerationSpeed = 0.0f;
        float _BulletSpeed2 = 0.0f;
        int _BulletNum2 = 0;
        float _AccelerationSpeed2 = 0.0f;
    };

    static constexpr float kIntroSeconds = 5.0f;
    static constexpr float kFreezeSeconds = 1.4f;
    static constexpr float kFirstMoveDelay = 3.0f;

    float isMove = 0.0f;
    float EachTurnMove = 3.0f;
    float RandomXmin = -2.0f, RandomXmax = 2.0f;
    float RandomYMin = 1.5f, RandomYMax = 3.5f;
    float TimeMove = 1.5f;
    // `InfoBoss` in use, `cache2` and the ten daily rows.
    MiniBossTable<Info_Dificulty_Boss> table;
    float heso = 1.0f;
    // Seconds of warning before the big beams, scaled by heso.
    float PhanXa = 0.8f;
    // Despite the names, this is how long the beam phase runs, warning included, and timeTurnOn is
    // the pause after it. Their sum times heso is the length of every period, volleys included.
    float timeTurnOff = 2.0f;
    float timeTurnOn = 3.0f;
    std::array<platform::Ref<platform::LineRenderer>, 2> line2;
    std::array<platform::Ref<platform::LineRenderer>, 2> BigLine;
    uint32_t colliderMaskPlayer = 0;
    float timeOnShow_EachLaze = 0.0f;
    std::array<platform::Ref<platform::Transform>, 2> BeginBigLaze;
    std::array<platform::Ref<platform::GameObject>, 2> Center;
    bool isFire = false;
    float SetTextureOffset = 1.0f;
    float SetTextureScale = 1.0f;
    platform::RaycastHit2D target;
    platform::Ref<platform::SkeletonAnimation> Boss;
    // Looked up by name in OnFirstFrame and null until then.
    platform::Bone* bone = nullptr;
    platform::Bone* bone2 = nullptr;
    std::string boneName, boneName2;
    int CountToFireBigLaze = 1;
    bool FireOrDone = false;
    // Time since the warning began; FireType2 zeroes it whenever the beam phase is off.
    float TimeBefore = 0.0f;
    std::array<platform::Vector3, 2> Target2{};
    platform::Ref<platform::ShotController> ctrl, ctrl2;
    std::array<platform::Ref<platform::LinearLockOnShot>, 3> linearShots;
    std::array<platform::Ref<platform::LinearLockOnShot>, 2> linearLock;
    bool isSound1 = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void ShowTarget();
    platform::Routine Stop_Rotate();
    void FireType2(bool isRun);
    void BeforeBigLaze(bool isRun);
    void DefaultState();
    void Hide() {}

    const Info_Dificulty_Boss* Row() const { return table.Entry(dokho, BossName()); }
    LaserBeam::Look Look() const { return {SetTextureOffset, SetTextureScale, colliderMaskPlayer}; }
    // The big laser of emitter i ends here this period.
    platform::Vector3 EndOf(int i) const {
        return LaserBeam::EndPoint(Target2[static_cast<size_t>(i)]);
    }

  private:
    platform::Routine SetfireRate();
    void Settemplate();
    void Wander(float dt);
    void EngineSound();
    void Aim(float dt);
    platform::Vector3 Emitter(int i) const;
};
