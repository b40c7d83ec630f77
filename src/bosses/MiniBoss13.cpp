/*
 * Runs a boss that combines a controller-driven shot pattern with rows of homing bullets launched
 * one at a time. The clock in OnFrame opens a row by setting Fire2, and Launch then releases
 * bullets until the row is complete. The parity of chanle, which grows by one per completed row,
 * decides in BulletEnded whether the next row follows at once or the shot pattern starts again.
 * SetfireRate hands the difficulty values to the shots and bullets after the intro, before isFire
 * lets the clock run.
 */
#include "bosses/MiniBoss13.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/BulleBoss13.h"
#include "bosses/DailyRamp.h"
#include "bosses/LaserBeam.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void MiniBoss13::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(Shot);
    v(ctrl);
    v(BulletFindAndKillPlayer);
    v(player);
    v(bulleBoss13s);
    v(Boss);
}

void MiniBoss13::Settemplate() {
    DailyRamp::Apply(
        table.templateBossDailyChallenger2, [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a,
                                               const Info_Dificulty_Boss& b, int i) {
            e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
            e.HesoSpeed = DailyRamp::Float(a.HesoSpeed, b.HesoSpeed, i);
            e.HealthOfBullet = DailyRamp::Float(a.HealthOfBullet, b.HealthOfBullet, i);
            e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
            e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
        });
}

void MiniBoss13::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
}

GameObject* MiniBoss13::Homing(int i) const {
    return i >= 0 && i < static_cast<int>(BulletFindAndKillPlayer.size())
               ? BulletFindAndKillPlayer[static_cast<size_t>(i)].get()
               : nullptr;
}

void MiniBoss13::OnFirstFrame() {
    Runtime = Firerate * heso;
    if (ctrl) ctrl->StopShotRoutine();
    if (controller) player = controller->player;
    // Keeps each bullet's component for SetMau and Setspeed, which skip the slots left empty.
    for (int i = 0; i < kHoming; ++i)
        if (GameObject* b = Homing(i))
            bulleBoss13s[static_cast<size_t>(i)] = b->GetComponent<BulleBoss13>();
    bone = LaserBeam::FindBone(Boss.get(), boneName);
    bone2 = LaserBeam::FindBone(Boss.get(), boneName2);
    if (SkeletonAnimation* body = Boss.get();
        body && body->valid() && !body->state().HasEventListenerOf(this))
        body->state().AddEventListener(
            [this](TrackEntry& entry, const SkeletonEvent& e) { AllEvent(&entry, e); }, this);
}

void MiniBoss13::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

void MiniBoss13::OnDeactivate() {
    // Homing bullets in flight end with the boss and stay down in its next fight.
    for (int i = 0; i < kHoming; ++i)
        if (GameObject* b = Homing(i)) b->SetActive(false);
    table.Restore();
    BaseBoss::OnDeactivate();
    Runtime = Firerate * heso;
    if (ctrl) ctrl->StopShotRoutine();
    isFire = Fire2 = false;
}

void MiniBoss13::DefaultState() {
    // Puts the clock right at its limit. Since OnFrame tests for a value above the limit, the next
    // frame that adds time opens a row.
    Runtime = Firerate * heso;
    if (ctrl) ctrl->StopShotRoutine();
}

void MiniBoss13::SetMau(float mau) {
    for (auto& b : bulleBoss13s)
        if (b) b->MauBullet = mau;
}

// Divides the template values, not the bullets' current ones, so repeated calls do not compound. A
// divisor of 2 halves both speeds and sets Wait1 to 3.
void MiniBoss13::Setspeed() {
    const float h = LaserBeam::Divisor(heso, *this);
    for (size_t i = 0; i < bulleBoss13s.size(); ++i) {
        BulleBoss13* b = bulleBoss13s[i].get();
        if (!b) continue;
        b->velospeed = static_cast<float>(TemplateVeloSpeed[i]) / h;
        b->velo = TemplateVelo[i] / h;
        b->Wait1 = 6.0f / h;
    }
}

// The volley clock keeps the time factor of the previous fight until the intro ends.
Routine MiniBoss13::SetfireRate() {
    Runtime = Firerate * heso;
    if (ctrl) ctrl->StopShotRoutine();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = Row()) {
            heso = row->HesoSpeed;
            if (done) done->SetHealthToBoss(row->Health_first);
            SetMau(row->HealthOfBullet);
            for (size_t i = 0; i < Shot.size() && i < 2; ++i) {
                if (!Shot[i]) continue;
                Shot[i]->bulletNum = row->_BulletNum;
                Shot[i]->bulletSpeed = row->_BulletSpeed;
                Shot[i]->accelerationSpeed = row->_AccelerationSpeed;
            }
            // Uses heso, so it has to follow the assignment from the row.
            Setspeed();
        }
        if (ctrl) ctrl->StartShotRoutine();
        SetColliderEnabled(true);
    }
    isFire = true;
}

void MiniBoss13::OnFrame() {
    BaseBoss::OnFrame();
    const float dt = Time::deltaTime();
    if (isFire) {
        Runtime += dt;
        // The clock also runs while a row is being launched, so Firerate must be longer than
        // kHoming steps of Firerate2; otherwise the row would start over from its first bullet.
        if (Runtime > Firerate * heso) {
            Runtime = 0.0f;
            Fire2 = true;
            CountBigBullet = 0;
        }
    }
    if (Fire2) Launch();
    // Stands outside the isFire test, so the bones follow the player during the intro too.
    if (player) LaserBeam::AimBones(Boss.get(), bone, bone2, player->transform().position());
}

void MiniBoss13::Launch() {
    Runtime2 += Time::deltaTime();
    if (Runtime2 <= Firerate2 * heso) return;
    Runtime2 = 0.0f;
    // The first bullet of a row starts the looping launch animation and pauses the boss's
    // movement, which resumes after the last bullet.
    if (CountBigBullet == 0) {
        if (Boss && Boss->valid() && idle.size() > 1) Boss->state().SetAnimation(0, idle[1], true);
        Tweens::Pause("BossMove");
    }
    // An empty slot launches nothing but still takes its turn, so a gap in the list does not stall
    // the row.
    if (GameObject* b = Homing(CountBigBullet)) {
        b->SetActive(true);
        b->transform().SetPosition(transform().position() + Vector3(0.0f, 1.0f, 0.0f));
    }
    if (++CountBigBullet >= kHoming) {
        Fire2 = false;
        Tweens::Play("BossMove");
        ++chanle;
    }
}

void MiniBoss13::AllEvent(TrackEntry* /*entry*/, const SkeletonEvent& e) {
    // The launch animation loops and would not end by itself; this event brings the resting loop
    // back.
    if (Event.empty() || e.name() != Event[0]) return;
    if (Boss && Boss->valid() && !idle.empty()) Boss->state().SetAnimation(0, idle[0], true);
}

// With chanle at 1 an ended bullet stops the shot pattern and makes the next row due at once. With
// chanle at 2 it starts the pattern instead and leaves the next row to the clock. An inactive boss
// takes the first path whatever the parity, so its pattern is not started.
void MiniBoss13::BulletEnded() {
    if (chanle % 2 == 1 || !gameObject().activeInHierarchy())
        DefaultState();
    else if (ctrl)
        ctrl->StartShotRoutine();
}
