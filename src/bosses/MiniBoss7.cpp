/*
 * Plays a boss fight as a loop between skeleton animations and the events they raise. Activation
 * starts a routine that waits out the intro, applies the difficulty row and plays the opening
 * attack. HandleEvent then drops the bomb, starts the volley, chains the next animation or goes
 * idle with isFire or isFire2 set. OnFrame counts that rest and plays the animation which the
 * raised flag stands for. Both rests share CountSeconds, so it is zeroed whenever one begins or
 * ends.
 */
#include "bosses/MiniBoss7.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/DailyRamp.h"
#include "platform/bullets/HoleCircleShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void MiniBoss7::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(BuletType1);
    v(BuletType2);
    v(skeletonAnimation);
    v(shot);
    v(shot2);
    v(ctrl);
}

void MiniBoss7::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.Heso = DailyRamp::Float(a.Heso, b.Heso, i);
                         e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
                         e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
                         e._RandomSpeedMin = DailyRamp::Float(a._RandomSpeedMin, b._RandomSpeedMin, i);
                         e._RandomSpeedMax = DailyRamp::Float(a._RandomSpeedMax, b._RandomSpeedMax, i);
                         e._BulletNum = DailyRamp::Int(a._BulletNum, b._BulletNum, i);
                     });
}

void MiniBoss7::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
}

void MiniBoss7::OnFirstFrame() {
    if (!skeletonAnimation) return;
    // The skeleton must be initialized before its state can take the listener.
    if (!skeletonAnimation->valid()) skeletonAnimation->Initialize(false);
    skeletonAnimation->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent(e); }, this);
}

void MiniBoss7::OnActivate() {
    BaseBoss::OnActivate();
    // The swap has to come before SetfireRate looks up its row; OnDeactivate undoes it with
    // Restore.
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    DefaultState();
    StartRoutine(SetfireRate());
}

void MiniBoss7::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
}

// Runs on activation and on deactivation, so a reused boss begins with no rest pending, no repeats
// counted and its bomb hidden.
void MiniBoss7::DefaultState() {
    countFire1 = 0;
    CountSeconds = 0.0f;
    isFire = false;
    isFire2 = false;
    if (BuletType1) BuletType1->SetActive(false);
}

void MiniBoss7::PlayBody(int animation, bool loop) const {
    SkeletonAnimation* s = skeletonAnimation.get();
    // An index past the end of the list is ignored, but a negative one is not caught, so callers
    // must pass 0 or more.
    if (!s || animation >= static_cast<int>(animation_.size())) return;
    if (!s->valid()) s->Initialize(false);
    s->state().SetAnimation(0, animation_[static_cast<size_t>(animation)], loop);
}

// The caller raises isFire or isFire2 afterwards; that flag decides which attack ends the rest.
void MiniBoss7::GoIdle() {
    PlayBody(0, true);
    Tweens::Play("BossMove");
    CountSeconds = 0.0f;
}

Routine MiniBoss7::SetfireRate() {
    co_await Seconds(0.1);
    PlayBody(0, true);
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (done) dokho = done->doKhoBoss;
        // Without a row, speed and the settings of shot2 keep their previous values, and the
        // collider is still enabled below.
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            if (done) done->SetHealthToBoss(row->Health_first);
            speed = row->Heso;
            if (shot2) {
                shot2->bulletNum = row->_BulletNum;
                shot2->bulletSpeed = row->_BulletSpeed;
                shot2->accelerationSpeed = row->_AccelerationSpeed;
                shot2->randomSpeedMin = row->_RandomSpeedMin;
                shot2->randomSpeedMax = row->_RandomSpeedMax;
            }
        }
        SetColliderEnabled(true);
    }
    Tweens::Pause("BossMove");
    if (controller) controller->PlaySound(controller->MiniBoss7_xoaychuanbi);
    PlayBody(3, false);
}

void MiniBoss7::HandleEvent(const SkeletonEvent& e) {
    const std::string& name = e.name();
    // A slot missing from the events list never matches, so a shorter list just leaves those
    // reactions out.
    auto is = [&](size_t n) { return n < events.size() && name == events[n]; };
    if (is(0)) {
        // The same bomb is reused, so a fall still running is ended before the bomb goes back to
        // its start.
        if (MoveBuleet.IsActive()) MoveBuleet.Kill();
        if (controller) controller->PlaySound(controller->MiniBoss7_thaBom);
        if (GameObject* bomb = BuletType1.get()) {
            bomb->SetActive(true);
            Transform& t = bomb->transform();
            t.SetLocalPosition(Vector3::zero());
            // Heso scales the duration, not the velocity: 1 gives a fall of 0.66 s and 2 gives
            // 1.32 s, so a larger value means a slower bomb.
            MoveBuleet = Tweens::MoveY(t, kBombHeight, speed * kFallPerHeso)
                             .SetTarget(t)
                             .OnComplete([bomb] { bomb->SetActive(false); });
        }
    }
    if (is(1)) {
        // The test precedes the increment, so counts 0 to 8 replay the attack nine times and the
        // tenth event starts the rest.
        if (countFire1 > kRepeats) {
            GoIdle();
            isFire = true;
        } else {
            PlayBody(1, false);
            ++countFire1;
        }
    }
    if (is(2)) {
        if (controller) controller->PlaySound(controller->MiniBoss7_bandanchum);
        // The volley clears the repeat count, giving the next run of attack 1 its full number of
        // replays.
        countFire1 = 0;
        if (ctrl) ctrl->StartShotRoutine();
    }
    if (is(3)) {
        GoIdle();
        isFire2 = true;
    }
    if (is(4)) PlayBody(1, false);
}

void MiniBoss7::OnFrame() {
    PauseTimer();
    if (isFire) {
        CountSeconds += Time::deltaTime();
        if (CountSeconds >= kRestSeconds) {
            CountSeconds = 0.0f;
            isFire = false;
            PlayBody(2, false);
        }
    }
    if (isFire2) {
        CountSeconds += Time::deltaTime();
        if (CountSeconds >= kRestSeconds) {
            CountSeconds = 0.0f;
            isFire2 = false;
            if (controller) controller->PlaySound(controller->MiniBoss7_xoaychuanbi);
            PlayBody(3, false);
        }
    }
}
