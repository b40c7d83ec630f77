/*
 * Runs a boss that wanders, turns toward the player's ship and repeats a cycle of three attack
 * periods. SetfireRate holds the attacks back during the intro, then copies the difficulty row
 * into the shots and sets isFire. From then on OnFrame counts periods, and the count modulo 3
 * picks a volley or the double beam. FireOrDone is shared by the beam and the aiming: while it is
 * true, the body and the bones keep their direction.
 */
#include "bosses/MiniBoss11.h"

#include <algorithm>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/BossMoves.h"
#include "bosses/DailyRamp.h"
#include "bosses/MiniBossMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

bool Playing(const Ref<AudioSource>& s) {
    return s && s->isPlaying();
}
// FireType2 asks for its sounds on every frame of a phase; the check keeps a running clip from
// being started again each time.
void PlayUnlessPlaying(const Ref<AudioSource>& s) {
    if (s && !s->isPlaying()) s->Play();
}
void StopIfPlaying(const Ref<AudioSource>& s) {
    if (s && s->isPlaying()) s->Stop();
}

}  // namespace

// The two bones are raw pointers and are not visited; OnFirstFrame looks them up by name.
void MiniBoss11::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(line2);
    v(BigLine);
    v(BeginBigLaze);
    v(Center);
    v(Boss);
    v(ctrl);
    v(ctrl2);
    v(linearShots);
    v(linearLock);
}

// Computes each tunable of a daily row from the rows a and b and the index i; the bullet counts go
// through Int because they are whole numbers. A field added to the struct needs its own line here
// to be ramped.
void MiniBoss11::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2, [](Info_Dificulty_Boss& e,
                                                            const Info_Dificulty_Boss& a,
                                                            const Info_Dificulty_Boss& b, int i) {
        e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
        e.HesoSpeed = DailyRamp::Float(a.HesoSpeed, b.HesoSpeed, i);
        e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
        e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
        e._BulletSpeed2 = DailyRamp::Float(a._BulletSpeed2, b._BulletSpeed2, i);
        e._AccelerationSpeed2 = DailyRamp::Float(a._AccelerationSpeed2, b._AccelerationSpeed2, i);
        e._BulletNum = DailyRamp::Int(a._BulletNum, b._BulletNum, i);
        e._BulletNum2 = DailyRamp::Int(a._BulletNum2, b._BulletNum2, i);
    });
}

void MiniBoss11::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    for (auto& shot : linearShots)
        if (shot) shot->firingSound = "MiniBoss11_dan";
    for (auto& shot : linearLock)
        if (shot) shot->firingSound = "MiniBoss11_dan";
}

void MiniBoss11::OnFirstFrame() {
    bone = LaserBeam::FindBone(Boss.get(), boneName);
    bone2 = LaserBeam::FindBone(Boss.get(), boneName2);
    DefaultState();
}

void MiniBoss11::OnActivate() {
    // A start below zero delays the first move: with heso 1 the clock needs 3 seconds to reach
    // zero and 3 more to pass EachTurnMove.
    isMove = -kFirstMoveDelay;
    BaseBoss::OnActivate();
    if (controller) controller->PlaySound(controller->sound_Mini11_maybay);
    StartRoutine(SetfireRate());
}

void MiniBoss11::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    if (controller) {
        StopIfPlaying(controller->sound_Mini11_maybay);
        StopIfPlaying(controller->sound_Mini11_maybay1);
    }
    DefaultState();
}

// The period count-down and the second volley's clock carry over to the next fight.
void MiniBoss11::DefaultState() {
    TimeBefore = 0.0f;
    FireOrDone = false;
    isFire = false;
    // OnFrame increments before it picks, so 1 makes a fight open with count 2, the volley with
    // frozen aim.
    CountToFireBigLaze = 1;
    if (ctrl) ctrl->StopShotRoutine();
    for (auto& beam : BigLine) LaserBeam::Clear(beam.get());
    for (auto& c : Center) Show(c, false);
    if (controller) {
        StopIfPlaying(controller->Tulaze2);
        StopIfPlaying(controller->Banlaze2);
    }
}

Routine MiniBoss11::SetfireRate() {
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    // The wait is taken before the fight's index is known: entry 0 paces it.
    if (const Info_Dificulty_Boss* first = table.Entry(0, BossName())) heso = first->HesoSpeed;
    co_await Seconds(heso * kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        // Row() looks up by dokho, so the difficulty has to be taken over before the row is read.
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = Row()) {
            if (done) done->SetHealthToBoss(row->Health_first);
            heso = row->HesoSpeed;
            for (auto& shot : linearShots) {
                if (!shot) continue;
                shot->bulletSpeed = row->_BulletSpeed;
                shot->bulletNum = row->_BulletNum;
                shot->accelerationTurn = row->_AccelerationSpeed;
            }
            for (auto& shot : linearLock) {
                if (!shot) continue;
                shot->bulletSpeed = row->_BulletSpeed2;
                shot->bulletNum = row->_BulletNum2;
                shot->accelerationTurn = row->_AccelerationSpeed2;
            }
        }
        SetColliderEnabled(true);
    }
    Tweens::Pause("BossMove");
    isFire = true;
}

// OnFrame calls this ahead of its isFire check, so the boss moves during the intro too.
void MiniBoss11::Wander(float dt) {
    isMove += dt;
    if (isMove <= EachTurnMove * heso) return;
    isMove = 0.0f;
    BossMoves::RandomMove(transform(), RandomXmin, RandomXmax, RandomYMin, RandomYMax, TimeMove,
                          heso);
}

void MiniBoss11::EngineSound() {
    if (!controller) return;
    // The two engine clips take turns: isSound1 is true while sound_Mini11_maybay1 has the turn,
    // and the turn passes when the current clip has stopped.
    if (!Playing(controller->sound_Mini11_maybay) && !isSound1) {
        isSound1 = true;
        controller->PlaySound(controller->sound_Mini11_maybay1);
        Log::Debug("Sound1");
    }
    if (!Playing(controller->sound_Mini11_maybay1) && isSound1) {
        isSound1 = false;
        Log::Debug("Sound2");
        controller->PlaySound(controller->sound_Mini11_maybay);
    }
}

void MiniBoss11::OnFrame() {
    const float dt = Time::deltaTime();
    Wander(dt);
    if (!isFire) return;
    EngineSound();
    BaseBoss::OnFrame();
    timeOnShow_EachLaze -= dt;
    if (timeOnShow_EachLaze <= 0.0f) {
        ++CountToFireBigLaze;
        // Adding instead of assigning carries the overshoot along: with heso 1 a clock at -0.01
        // becomes 4.99, so long frames do not stretch the cycle.
        timeOnShow_EachLaze += (timeTurnOff + timeTurnOn) * heso;
        ShowTarget();
        switch (CountToFireBigLaze % 3) {
            case 2:
                if (ctrl2) ctrl2->StartShotRoutine();
                StartRoutine(Stop_Rotate());
                break;
            case 1:
                if (ctrl) ctrl->StartShotRoutine();
                break;
            default:
                break;
        }
    }
    if (CountToFireBigLaze % 3 == 0) {
        // With the default times and heso 1 a period lasts 5 seconds. The beam is on while more
        // than 3 are left, which is the first 2 seconds, and the aim is free again for the rest.
        FireOrDone = timeOnShow_EachLaze > timeTurnOn * heso;
        FireType2(FireOrDone);
    }
    if (!FireOrDone) Aim(dt);
}

Routine MiniBoss11::Stop_Rotate() {
    FireOrDone = true;
    co_await Seconds(kFreezeSeconds);
    FireOrDone = false;
}

Vector3 MiniBoss11::Emitter(int i) const {
    const Transform* e = BeginBigLaze[static_cast<size_t>(i)].get();
    return e ? e->position() : transform().position();
}

// Fixes the far points of both beams once per period from the ship's position at that moment, so
// the ship can leave the line during the warning. The near ends are read anew each frame and
// follow the moving boss. Without a ship the origin is the target.
void MiniBoss11::ShowTarget() {
    const GameObject* ship = Ship();
    const Vector3 f = ship ? ship->transform().position() : Vector3::zero();
    for (int i = 0; i < 2; ++i) Target2[static_cast<size_t>(i)] = LaserBeam::Beyond(Emitter(i), f);
}

void MiniBoss11::BeforeBigLaze(bool isRun) {
    for (auto& c : Center) Show(c, isRun);
}

void MiniBoss11::FireType2(bool isRun) {
    BeforeBigLaze(isRun);
    if (!isRun) {
        // This branch runs on each remaining frame of the period; zeroing the clock makes the next
        // beam begin with its warning again.
        TimeBefore = 0.0f;
        for (auto& beam : BigLine) LaserBeam::Clear(beam.get());
        return;
    }
    TimeBefore += Time::deltaTime();
    // With PhanXa 0.8 and heso 1 the warning lines show for 0.8 seconds and the big beams for the
    // other 1.2 of their 2 seconds.
    const float warning = PhanXa * heso;
    if (TimeBefore > 0.0f && TimeBefore < warning) {
        if (controller) {
            PlayUnlessPlaying(controller->Tulaze2);
            StopIfPlaying(controller->Mini11_Laze);
        }
        for (int i = 0; i < 2; ++i)
            LaserBeam::Draw(line2[static_cast<size_t>(i)].get(), Emitter(i), EndOf(i));
    } else if (TimeBefore > warning) {
        if (controller) {
            StopIfPlaying(controller->Tulaze2);
            PlayUnlessPlaying(controller->Mini11_Laze);
        }
        for (int i = 0; i < 2; ++i) {
            LaserBeam::Clear(line2[static_cast<size_t>(i)].get());
            LineRenderer* beam = BigLine[static_cast<size_t>(i)].get();
            if (beam) beam->sortingOrder = 7;
            LaserBeam::Step(beam, Emitter(i), EndOf(i), 6.0f, Look(), done.get(), target);
        }
    }
}

void MiniBoss11::Aim(float dt) {
    const GameObject* ship = Ship();
    if (!ship) return;
    const Vector3 f = ship->transform().position();
    LaserBeam::AimBones(Boss.get(), bone, bone2, f);
    const float a = MiniBossMath::FacingDegrees(transform().position(), f);
    // Each frame covers dt times 5 of the remaining turn, about 8 percent at 60 frames per second.
    // The cap at 1 keeps a frame longer than 0.2 seconds from turning past the goal.
    transform().SetRotation(Quaternion::Slerp(transform().rotation(),
                                              Quaternion::Euler(0.0f, 0.0f, 90.0f + a),
                                              std::min(1.0f, dt * 5.0f)));
}
