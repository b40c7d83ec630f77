/*
 * Drives a boss whose turns alternate between flying twins and its own shots. SetfireRate waits
 * out the intro, applies the table row to health, heso and shots, and sets isFire; from then on
 * OnFrame counts the seconds and starts a turn when they are up. A twin turn starts four TypeFire1
 * routines that run interleaved, so what they need after a wait is kept in slots per twin.
 * DefaultState hides the twins and stops the turns.
 */
#include "bosses/MiniBoss2.h"

#include <cmath>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/DailyRamp.h"
#include "bosses/MiniBossMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void MiniBoss2::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(twoTwin);
    v(skeletonAnimations);
    v(ShotCtrl);
    v(shots);
}

void MiniBoss2::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.Heso = DailyRamp::Float(a.Heso, b.Heso, i);
                         e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
                         e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
                         e._BulletNum = DailyRamp::Int(a._BulletNum, b._BulletNum, i);
                     });
}

void MiniBoss2::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    if (ShotCtrl) ShotCtrl->firingSound = "MiniBoss2_dantrum";
}

void MiniBoss2::OnFirstFrame() { DefaultState(); }

void MiniBoss2::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

void MiniBoss2::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
}

// Skips a missing figure or animation, but figure itself is not checked and must be 0 to 4.
void MiniBoss2::PlayOn(int figure, int animation, bool loop) const {
    SkeletonAnimation* s = skeletonAnimations[static_cast<size_t>(figure)].get();
    if (!s || !s->valid() || animation >= static_cast<int>(animation_.size())) return;
    s->state().SetAnimation(0, animation_[static_cast<size_t>(animation)], loop);
}

void MiniBoss2::Play(const Ref<AudioSource>& sound) const {
    if (controller) controller->PlaySound(sound);
}

// The turn count carries over to the next fight of a pooled boss.
void MiniBoss2::DefaultState() {
    PlayOn(4, 0, true);
    // One second short of kTurnSeconds, so the first turn comes about 1 s after isFire is set
    // instead of a full turn later.
    CountSeconds = 5.0f;
    isFire = false;
    for (auto& twin : twoTwin)
        if (twin) twin->SetActive(false);
}

Routine MiniBoss2::SetfireRate() {
    co_await Seconds(kIntroSeconds);
    // The difficulty is part of the key for the row lookup below, so it has to be refreshed first.
    if (done) dokho = done->doKhoBoss;
    if (BossHealth::CarriesInfo(gameObject())) {
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            if (done) done->SetHealthToBoss(row->Health_first);
            heso = row->Heso;
            // The row reaches the first three shots at most; further entries keep their own
            // settings.
            for (size_t i = 0; i < shots.size() && i < 3; ++i) {
                if (!shots[i]) continue;
                shots[i]->bulletSpeed = row->_BulletSpeed;
                shots[i]->accelerationSpeed = row->_AccelerationSpeed;
                shots[i]->bulletNum = row->_BulletNum;
            }
        }
        SetColliderEnabled(true);
    }
    isFire = true;
}

void MiniBoss2::OnFrame() {
    PauseTimer();
    if (!isFire) return;
    CountSeconds += Time::deltaTime();
    if (CountSeconds < kTurnSeconds) return;
    ++CountTime;
    CountSeconds = 0.0f;
    // Starting from 0, turns 1 and 2 send the twins, turn 3 fires the shots and lets the body move
    // again, and turns 4 and 5 send twins.
    if (CountTime % 3 != 0) {
        for (int n = 0; n < 4; ++n) StartRoutine(TypeFire1(n));
    } else {
        if (ShotCtrl) ShotCtrl->StartShotRoutine();
        Tweens::Play("BossMove");
    }
}

// One twin's whole flight: it slides out from the body, turns to the fighter, dashes and is
// hidden. With heso at 1 the last twin needs 0.75 + 1 + 2.2 = 3.95 s, which fits in the 6 s turn;
// from a heso of about 1.93 it would run into the next one.
Routine MiniBoss2::TypeFire1(int No) {
    static constexpr float kSides[4] = {-2.0f, -1.0f, 1.0f, 2.0f};
    GameObject* twin = twoTwin[static_cast<size_t>(No)].get();
    if (!twin) co_return;
    Transform& t = twin->transform();
    // One pause is enough for all four twins; the body stays still until a shot turn plays the
    // movement again.
    if (No == 0) Tweens::Pause("BossMove");
    t.SetPosition(transform().position());
    t.SetRotation(Quaternion::identity());
    twin->SetActive(true);
    PlayOn(No, 1, true);
    leftOrRight = kSides[No];
    Tweens::LocalMoveX(t, leftOrRight, 1.0f);
    // Staggers the twins by a quarter second, so they aim at different moments and from different
    // points of their slide.
    if (No > 0) co_await Seconds(0.25 * No);

    Play(controller ? controller->MiniBoss2_trieuhoi : Ref<AudioSource>());
    const GameObject* ship = Ship();
    v_diff[static_cast<size_t>(No)] = ship ? ship->transform().position() - t.position() : Vector3::zero();
    // Refers to this twin's own slot, so the value is still its own when the dash reads it after
    // the wait.
    const Vector3& d = v_diff[static_cast<size_t>(No)];
    atan2[static_cast<size_t>(No)] = std::atan2(d.y, d.x);
    // For a fighter straight below, the angle is -90 and the sum is 180, so a figure drawn
    // pointing up then points down. Without a fighter the difference is zero, atan2 gives 0 and
    // the twin turns to 270.
    quaternion[static_cast<size_t>(No)] =
        Quaternion::Euler(0.0f, 0.0f, 90.0f + MiniBossMath::Degrees(atan2[static_cast<size_t>(No)]) + 180.0f);
    Tweens::Rotate(t, quaternion[static_cast<size_t>(No)], 1.0f);
    co_await Seconds(1.0);

    Play(controller ? controller->MiniBoss2_phi : Ref<AudioSource>());
    PlayOn(No, 2, false);
    const float dash = heso * kDashSeconds;
    Tweens::Move(t, MiniBossMath::UnitOrZero(d) * 10.0f, dash);
    co_await Seconds(dash);

    PlayOn(No, 1, true);
    twin->SetActive(false);
}
