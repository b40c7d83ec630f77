/*
 * Runs a boss on a cycle clock that picks between an aimed shot and a summon. OnFrame advances the
 * clock once SetfireRate has set is1, and each finished cycle raises CountTime, which selects the
 * attack and, for shots, the gun. Fire1 plays the shot as a timed routine, while the summon is
 * carried by skeleton events through HandleEvent_Tu. The summon clears isBanDan to freeze the
 * clock, and its closing event sets it again.
 */
#include "bosses/MiniBoss8.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/DailyRamp.h"
#include "bosses/MiniBossMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// Indices 0 to 2 lie left of the boss and 3 to 5 are their mirror images: minion 1 at (-3, 1.5)
// pairs with minion 4 at (3, 1.5).
constexpr float kMinionX[MiniBoss8::kMinions] = {-2.0f, -3.0f, -3.0f, 2.0f, 3.0f, 3.0f};
constexpr float kMinionY[MiniBoss8::kMinions] = {1.5f, 1.5f, 0.5f, 1.5f, 1.5f, 0.5f};
}  // namespace

void MiniBoss8::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(twoTwin);
    v(Boss);
    v(ShotCtrl);
    v(linearShots);
    v(Target);
    v(line);
}

void MiniBoss8::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.HesoTocdoTrieuHoi = DailyRamp::Float(a.HesoTocdoTrieuHoi, b.HesoTocdoTrieuHoi, i);
                         // This wait sets both the aiming time in Fire1 and the cycle length, so
                         // ramping it changes the pace of the whole fight.
                         e.timeWaitToFire = DailyRamp::Float(a.timeWaitToFire, b.timeWaitToFire, i);
                         e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
                         e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
                         e._BulletNum = DailyRamp::Int(a._BulletNum, b._BulletNum, i);
                     });
}

void MiniBoss8::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    for (auto& shot : linearShots)
        if (shot) shot->firingSound = "MiniBoss8_dan";
}

void MiniBoss8::OnFirstFrame() {
    if (Boss) {
        if (!Boss->valid()) Boss->Initialize(false);
        Boss->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent_Tu(e); }, this);
    }
    DefaultState();
}

void MiniBoss8::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

// The attack order (`CountTime`) carries over to the next fight of a pooled boss.
void MiniBoss8::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
}

void MiniBoss8::PlayBody(int animation, bool loop) const {
    SkeletonAnimation* s = Boss.get();
    if (!s || animation >= static_cast<int>(animation_.size())) return;
    if (!s->valid()) s->Initialize(false);
    s->state().SetAnimation(0, animation_[static_cast<size_t>(animation)], loop);
}

// Looks the row up afresh with the current dokho on each call. The result can be null, so callers
// supply their own fallback.
const MiniBoss8::Info_Dificulty_Boss* MiniBoss8::Row() const {
    return BossTable::Entry(table.InfoBoss, dokho, "MiniBoss8");
}

float MiniBoss8::CycleSeconds() const {
    const Info_Dificulty_Boss* row = Row();
    // Covers the two waits of Fire1 plus one spare second: a timeWaitToFire of 1.5 gives 4 s, of
    // which the shot takes 3.
    return 2.0f * (row ? row->timeWaitToFire : 0.0f) + 1.0f;
}

void MiniBoss8::DefaultState() {
    isBanDan = true;
    PlayBody(0, true);
    // The clock starts preloaded with 5 s. A wait of up to 2 s makes a cycle of at most 5 s, so
    // the first attack comes as soon as is1 is set; a wait of 3 s makes a 7 s cycle and leaves 2 s
    // to go.
    CountSeconds = kTimerReset;
    is1 = false;
    for (auto& minion : twoTwin)
        if (minion) minion->SetActive(false);
    for (auto& l : line)
        if (l) l->SetPositionCount(0);
    // Fire1 hides the reticle and stops the looping sound only at its end, so a fight that stops
    // midway needs both done here.
    if (Target) Target->gameObject().SetActive(false);
    if (controller && controller->MiniBoss8_timmuctieu) controller->MiniBoss8_timmuctieu->Stop();
}

Routine MiniBoss8::SetfireRate() {
    // The collider stays off through the intro, so it is not enabled until the health has been set
    // below.
    if (done && done->Mycollider2D) done->Mycollider2D->SetEnabled(false);
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            if (done) done->SetHealthToBoss(row->Health_first * HealthRatio());
            for (auto& shot : linearShots) {
                if (!shot) continue;
                shot->bulletSpeed = row->_BulletSpeed;
                shot->bulletNum = row->_BulletNum;
                shot->accelerationSpeed = row->_AccelerationSpeed;
            }
            heso = row->HesoTocdoTrieuHoi;
        }
        SetColliderEnabled(true);
    }
    is1 = true;
}

Vector3 MiniBoss8::NOofEnemy(int No) {
    if (No >= 0 && No < kMinions)
        leftOrRight = Vector3(kMinionX[static_cast<size_t>(No)], kMinionY[static_cast<size_t>(No)], 0.0f);
    return leftOrRight;
}

void MiniBoss8::OnFrame() {
    PauseTimer();
    if (!is1) return;
    // While a summon runs the clock stands still, however long its animations take.
    if (isBanDan) CountSeconds += Time::deltaTime();
    if (CountSeconds < CycleSeconds()) return;
    // Raised before the choice because Fire1 derives its gun from it. Counts 1 and 2 shoot, 3
    // summons, 4 and 5 shoot, 6 summons.
    ++CountTime;
    CountSeconds = 0.0f;
    if (CountTime % 3 != 0) {
        PlayBody(0, true);
        StartRoutine(Fire1());
    } else {
        isBanDan = false;
        if (controller) controller->PlaySound(controller->MiniBoss8__trieuhoi);
        PlayBody(3, false);
    }
}

Routine MiniBoss8::Fire1() {
    // Odd counts use gun 1 and even ones gun 0. With every third count spent on a summon, the guns
    // fire in the order 1, 0, 0, 1, 1, 0.
    const size_t g = CountTime % 2 == 1 ? 1 : 0;
    const Info_Dificulty_Boss* row = Row();
    const float wait = row ? row->timeWaitToFire : 1.5f;
    if (Transform* reticle = Target.get()) {
        const float x = Random::Range(-2.5f, 2.5f);
        const float y = Random::Range(-4.0f, 4.0f);
        reticle->SetPosition(Vector3(x, y, 0.0f));
        const GameObject* ship = Ship();
        // The ship's position is read once, so the reticle heads for where the ship was when
        // aiming began and does not follow it. Without a ship it stays at its random spot.
        Tweens::Move(*reticle, ship ? ship->transform().position() : reticle->position(), 1.0f).SetTarget(*reticle);
        reticle->gameObject().SetActive(true);
        reticle->SetLocalScale(Vector3(5.0f, 5.0f, 5.0f));
        Tweens::Scale(*reticle, 1.0f, 1.0f).SetTarget(*reticle);
        Tweens::Rotate(*reticle, Vector3(0.0f, 0.0f, 180.0f), 1.0f, RotateMode::FastBeyond360).SetTarget(*reticle);
    }
    if (controller && controller->MiniBoss8_timmuctieu) {
        controller->MiniBoss8_timmuctieu->loop = true;
        controller->MiniBoss8_timmuctieu->Play();
    }
    Tweens::Pause("BossMove");
    // The gun aims at the reticle rather than the ship, which leaves the player time to move out
    // of the marked spot.
    if (linearShots[g]) linearShots[g]->targetTransform = Target;
    co_await Seconds(wait);
    if (ShotCtrl[g]) ShotCtrl[g]->StartShotRoutine();
    // The body motion stays paused and the reticle visible for a second wait while the volley
    // runs.
    co_await Seconds(wait);
    Tweens::Play("BossMove");
    if (Target) Target->gameObject().SetActive(false);
    if (controller && controller->MiniBoss8_timmuctieu) controller->MiniBoss8_timmuctieu->Stop();
}

// Expects j from 0 to 5; it is not checked. The direction is taken at the call, before the delay,
// so a minion that leaves later still heads for the ship's earlier position.
void MiniBoss8::Fly(int j, float delay, bool hideAtEnd) {
    GameObject* minion = twoTwin[static_cast<size_t>(j)].get();
    if (!minion) return;
    Transform& t = minion->transform();
    const GameObject* ship = Ship();
    v_diff[static_cast<size_t>(j)] = ship ? ship->transform().position() - t.position() : Vector3::zero();
    // The goal is a world position ten times the direction, not an offset from the minion. The
    // duration grows with heso: 1 gives 2.5 s and 2 gives 5 s.
    Tween flight = Tweens::Move(t, MiniBossMath::UnitOrZero(v_diff[static_cast<size_t>(j)]) * 10.0f, heso * 2.5f)
                       .SetDelay(delay)
                       .SetTarget(t);
    if (hideAtEnd) flight.OnComplete([minion] { minion->SetActive(false); });
}

void MiniBoss8::HandleEvent_Tu(const SkeletonEvent& e) {
    const std::string& name = e.name();
    auto is = [&](size_t n) { return n < events.size() && name == events[n]; };
    if (is(2)) {
        PlayBody(2, false);
        for (int j = 0; j < kMinions; ++j) {
            GameObject* minion = twoTwin[static_cast<size_t>(j)].get();
            if (!minion) continue;
            // Placed and turned upright before being shown, since the last flight left the minion
            // elsewhere.
            minion->transform().SetLocalPosition(NOofEnemy(j));
            minion->transform().SetRotation(Quaternion::identity());
            minion->SetActive(true);
        }
    }
    if (is(4)) {
        if (controller) controller->PlaySound(controller->MiniBoss8_laugh);
        // Flights are staggered: minions 3, 4 and 5 leave after 0, 0.1 and 0.2 s. They stay active
        // on arrival, unlike the left group, which is hidden.
        for (int j = 3; j < kMinions; ++j) Fly(j, static_cast<float>(j - 3) * 0.1f, false);
    }
    if (is(3)) PlayBody(1, false);
    if (is(5)) {
        if (controller) controller->PlaySound(controller->MiniBoss8_laugh);
        for (int i = 0; i < 3; ++i) Fly(i, static_cast<float>(i) * 0.1f, true);
    }
    if (is(1)) {
        PlayBody(0, true);
        // Restarts the clock from the zero set when the summon began, so a full cycle passes
        // before the next attack. Until this event arrives no new attack can start.
        isBanDan = true;
    }
}
