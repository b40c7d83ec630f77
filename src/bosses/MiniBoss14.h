/*
 * Declares the laser boss's difficulty rows, scene references and running fight state. The table
 * row supplies health and heso; the period fields are advanced by OnFrame and read by the two
 * FireType methods, which take their beam settings from Look. The arrays of emitters, beams and
 * warnings are parallel, so one index means the same emitter in all of them.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/BossTable.h"
#include "bosses/LaserBeam.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/skeleton/AnimationState.h"

namespace platform {
class GameObject;
class LineRenderer;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace platform

// The bar of five small lasers and a big one: two periods out of three small lasers fire
// straight down from the emitter nearest the fighter and up to three others; every third
// period the big laser fires from the body past the fighter and holds the entrance still.
class MiniBoss14 : public platform::Behaviour<MiniBoss14, BaseBoss> {
  public:
    struct Info_Dificulty_Boss {
        float Health_first = 0.0f;
        float HesoSpeed = 1.0f;
    };

    static constexpr float kIntroSeconds = 7.0f;
    static constexpr int kEmitters = 5;
    // A quarter turn, where the cosine is about 0: the bar starts its swing in the middle.
    static constexpr float kRestPhase = 1.5707964f;

    MiniBossTable<Info_Dificulty_Boss> table;
    // Scales the warning time together with PhanXa: at 1.5 the threshold is 0.8 × 1.5 = 1.2.
    float heso = 0.0f;
    float PhanXa = 0.8f;
    // The length of the firing part, which opens a period; timeTurnOn is the length of the pause
    // after it. With 3 and 1 the countdown runs from 4 and beams are on until it reaches 1.
    float timeTurnOff = 2.0f;
    float timeTurnOn = 2.0f;
    std::array<platform::Ref<platform::LineRenderer>, kEmitters> line;
    // The warning lines, taken in OnCreate from each emitter's first child.
    std::array<platform::Ref<platform::LineRenderer>, kEmitters> line2;
    platform::Ref<platform::LineRenderer> BiglineNotification;
    platform::Ref<platform::LineRenderer> BigLine;
    uint32_t colliderMaskPlayer = 0;
    platform::Ref<platform::GameObject> ParentOfSmallLaze;
    // Counts down to the next period start.
    float timeOnShow_EachLaze = 0.0f;
    std::array<platform::Ref<platform::Transform>, kEmitters> BeginLaze;
    std::array<platform::Ref<platform::SpriteRenderer>, kEmitters> Before;
    platform::Ref<platform::GameObject> Center;
    platform::Ref<platform::GameObject> Target;
    bool isFire = false;
    float SetTextureOffset = 1.0f;
    float SetTextureScale = 1.0f;
    platform::RaycastHit2D target;
    platform::Ref<platform::SkeletonAnimation> Boss;
    std::vector<std::string> idle;   // 0 and 1, played at period starts
    std::vector<std::string> Event;  // 0 back to idle 0
    // Period number; multiples of 3 are big laser periods.
    int CountToFireBigLaze = 1;
    float x = kRestPhase;
    bool FireOrDone = false;
    int IndexMin = 0;
    // The emitters other than IndexMin in random order. It has room for exactly kEmitters - 1
    // entries, so the two sizes must change together.
    std::array<int, 4> listRandom{};
    int count = 2;
    // Warning clock, advanced by both FireType methods and set back to 0 in the pause, so that the
    // next period opens with a warning.
    float TimeBefore = 0.0f;
    // Aim of the big laser, fixed by ShowTarget; Position keeps the fighter's place for the
    // marker.
    platform::Vector3 Target2{};
    platform::Vector3 Position{};
    float IDLE_position = 0.0f;
    float Keodai = 0.0f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

    void Min();
    static void RandomDS(std::array<int, 4>& ListRD, int First);
    void ShowTarget();
    void FireType1(int No, bool isRun);
    void FireType2(bool isRun);
    void BeforeFire(int No, bool isRun);
    void BeforeBigLaze(bool isRun);
    void Hide();
    void HandleEvent2(platform::TrackEntry* entry, const platform::SkeletonEvent& e);
    void DefaultState();

    const Info_Dificulty_Boss* Row() const { return table.Entry(dokho, BossName()); }
    LaserBeam::Look Look() const { return {SetTextureOffset, SetTextureScale, colliderMaskPlayer}; }

  private:
    platform::Routine SetfireRate();
    void Settemplate();
    platform::Vector3 Emitter(int i) const;
};
