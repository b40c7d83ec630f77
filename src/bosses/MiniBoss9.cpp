/*
 * Runs a fight against two linked twins that changes once one of them falls. SetfireRate waits out
 * the intro, hands out health and shot settings, sends the twins to their starting corners and
 * sets isFire. With both alive, OnFrame repeatedly starts a new pair of loops with the link
 * charged, then quiets the link and plays the twins' attack animations. With one left, it makes
 * the survivor jump about at intervals. Skeleton events start the volleys through FireEvent, and
 * CountBoss selects both the phase and the shot controllers.
 */
#include "bosses/MiniBoss9.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/DailyRamp.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/LinearLockOnShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// The loops as designed for the reference screen; the screen factor widens x and narrows y.
const std::array<Vector3, 5> kPath2 = {Vector3(-2, -3.5f, 0), Vector3(2, -3.5f, 0), Vector3(2, 3.5f, 0),
                                       Vector3(-2, 3.5f, 0), Vector3(-2, -3.5f, 0)};
// Each point is the matching point of kPath2 negated, which keeps the twins on opposite sides of
// the centre. The first and last points coincide, so the list starts at the same corner when read
// backwards.
const std::array<Vector3, 5> kPath3 = {Vector3(2, 3.5f, 0), Vector3(-2, 3.5f, 0), Vector3(-2, -3.5f, 0),
                                       Vector3(2, -3.5f, 0), Vector3(2, 3.5f, 0)};

// A factor of 1.25 turns (2, 3.5) into (2.5, 2.8). A factor of 0 would divide by zero, so y is
// then left as it is.
Vector3 Fitted(const Vector3& p) {
    const float f = Done_GameController::heSoTiLeManHinh;
    return Vector3(p.x * f, f == 0.0f ? p.y : p.y / f, 0.0f);
}

}  // namespace

void MiniBoss9::VisitRefs(RefVisitor& v) {
    TwinBoss::VisitRefs(v);
    v(shotCtrls);
    v(OnTwoBoss);
    v(animation1);
    v(linearLockOns);
    v(nways);
}

void MiniBoss9::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.Health_second = DailyRamp::Float(a.Health_second, b.Health_second, i);
                         e.HesoSpeed = DailyRamp::Float(a.HesoSpeed, b.HesoSpeed, i);
                         e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
                         e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
                         e._BulletSpeed2 = DailyRamp::Float(a._BulletSpeed2, b._BulletSpeed2, i);
                         e._AccelerationSpeed2 = DailyRamp::Float(a._AccelerationSpeed2, b._AccelerationSpeed2, i);
                         e._BulletNum = DailyRamp::Int(a._BulletNum, b._BulletNum, i);
                         e._BulletNum2 = DailyRamp::Int(a._BulletNum2, b._BulletNum2, i);
                     });
}

void MiniBoss9::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    for (size_t i = 0; i < 2; ++i) {
        if (linearLockOns[i]) linearLockOns[i]->firingSound = "MiniBoss9_dandon";
        if (nways[i]) nways[i]->firingSound = "MiniBoss9_dandon";
    }
    CollectTwins();
    // The paths are fitted once, so the screen factor must be set before this boss is created;
    // later changes do not reach them.
    for (size_t k = 0; k < 5; ++k) {
        Path2[k] = Fitted(kPath2[k]);
        Path3[k] = Fitted(kPath3[k]);
    }
}

void MiniBoss9::OnFirstFrame() {
    for (int k = 0; k < 2; ++k) {
        SkeletonAnimation* s = animation1[static_cast<size_t>(k)].get();
        if (!s) continue;
        if (!s->valid()) s->Initialize(false);
        // Each skeleton gets its own handler because the event is passed on without the twin it
        // came from.
        if (k == 0) s->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent_Tu(e); }, this);
        else s->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent_Tu2(e); }, this);
    }
}

void MiniBoss9::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

void MiniBoss9::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
}

void MiniBoss9::PauseLaser() const {
    // The isPlaying test lets OnFrame call this on every frame of the survivor phase.
    if (controller && controller->sound_MiniBoss9_laze && controller->sound_MiniBoss9_laze->isPlaying())
        controller->sound_MiniBoss9_laze->Pause();
}

void MiniBoss9::DefaultState() {
    ResetTwins();
    // Placeholder health stands in until SetfireRate hands out the values from the row.
    for (auto& health : done_DestroyByContact_2)
        if (health) health->SetCurrentHealth(kTwinPlaceholder);
    if (done) done->SetCurrentHealth(kBodyPlaceholder);
    // Ties the link, which the first twin carries, to the second twin.
    if (done_DestroyByContact_2[0]) done_DestroyByContact_2[0]->Target = TwentBoss[1];
    // Loops left over from the last fight would go on moving the twins after the reset.
    for (auto& loop : MoveBoss)
        if (loop.IsActive()) loop.Kill();
    isFire2 = false;
    time = kTimeReset;
    isFire = false;
    time2 = 0.0f;
    PauseLaser();
}

Routine MiniBoss9::SetfireRate() {
    // Resets here as well as on deactivation, so the first fight also starts from a known state.
    DefaultState();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            GiveTwinsHealth(row->Health_first, row->Health_second);
            HesoSpeed = row->HesoSpeed;
            for (size_t i = 0; i < 2; ++i) {
                if (LinearLockOnShot* s = linearLockOns[i].get()) {
                    s->bulletNum = row->_BulletNum;
                    s->bulletSpeed = row->_BulletSpeed;
                    s->accelerationSpeed = row->_AccelerationSpeed;
                }
                if (NwayShot* s = nways[i].get()) {
                    s->bulletNum = row->_BulletNum2;
                    s->bulletSpeed = row->_BulletSpeed2;
                    s->accelerationSpeed = row->_AccelerationSpeed2;
                }
            }
        }
    }
    // Comes after the health is handed out, so that hits count against the real values. It runs
    // even when no row was found.
    SetTwinCollidersEnabled(true);
    Tweens::Pause("BossMove");
    if (done_DestroyByContact_2[0]) done_DestroyByContact_2[0]->SetElectric(2);
    // Brings each twin to the first corner of its own path in HesoSpeed seconds, so a larger value
    // is slower.
    if (TwentBoss[0]) Tweens::Move(TwentBoss[0]->transform(), Path2[0], HesoSpeed).SetTarget(TwentBoss[0]->transform());
    if (TwentBoss[1]) Tweens::Move(TwentBoss[1]->transform(), Path3[0], HesoSpeed).SetTarget(TwentBoss[1]->transform());
    isFire = true;
}

// Draws the two random choices for the overload below: the sign of s1 picks the side, that of s2
// the direction of travel.
void MiniBoss9::Move() {
    const float s1 = Random::Range(-1.0f, 1.0f);
    const float s2 = Random::Range(-1.0f, 1.0f);
    Move(s1, s2);
}

void MiniBoss9::Move(float s1, float s2) {
    Log::Debug("kttttt", s2);
    // A negative s1 mirrors both loops through the centre. With a screen factor of 1 and a scale
    // of 0.8, corner (2, -3.5) becomes (-1.6, 2.8).
    const float sign = s1 < 0.0f ? -1.0f : 1.0f;
    for (size_t k = 0; k < 5; ++k) {
        const size_t from = s2 > 0.0f ? k : 4 - k;
        // Every corner gets its own random scale, so the loops are uneven and the twins are not
        // exact mirror images. The first and last points are scaled separately too and may end up
        // apart.
        Path4[k] = Path2[from] * (sign * Random::Range(0.7f, 1.1f));
        Path5[k] = Path3[from] * (sign * Random::Range(0.7f, 1.1f));
    }
    PathOptions o;
    o.type = PathType::CatmullRom;
    o.mode = PathMode::Full3D;
    o.resolution = 10;
    o.closed = true;
    const std::array<Vector3, 5>* paths[2] = {&Path4, &Path5};
    for (size_t i = 0; i < 2; ++i) {
        GameObject* twin = TwentBoss[i].get();
        if (!twin) continue;
        // Lasts as long as the interval OnFrame waits between loops, so one loop ends about when
        // the next begins. The handle is kept so that the loop can be paused or killed later.
        MoveBoss[i] = Tweens::Path(twin->transform(), *paths[i], kLoopPerHeso * HesoSpeed, o).SetTarget(twin->transform());
    }
}

void MiniBoss9::Charge(bool charged) {
    Done_DestroyByContact* link = done_DestroyByContact_2[0].get();
    if (!link) return;
    // Index 0 of material and layerMasks holds the charged look and index 1 the quiet one. The
    // link sits on the first twin, so without that component nothing changes.
    const size_t phase = charged ? 0 : 1;
    link->SetMaterial(material[phase], layerMasks[phase], charged ? kChargedScale : kQuietScale);
}

void MiniBoss9::PlayTwin(int twin, int animation, bool loop) const {
    SkeletonAnimation* s = animation1[static_cast<size_t>(twin)].get();
    if (!s || animation >= static_cast<int>(animation_.size())) return;
    if (!s->valid()) s->Initialize(false);
    s->state().SetAnimation(0, animation_[static_cast<size_t>(animation)], loop);
}

void MiniBoss9::OnFrame() {
    PauseTimer();
    if (!isFire) return;
    time += Time::deltaTime();
    if (CountBoss == 2) {
        // The clock is zeroed as each loop starts, so this marks the end of the previous one;
        // sound, charge and new paths then begin together.
        if (time > kLoopPerHeso * HesoSpeed) {
            if (controller) controller->PlaySound(controller->sound_MiniBoss9_laze);
            isFire2 = true;
            time = 0.0f;
            Charge(true);
            Move();
        }
        if (isFire2) {
            time2 += Time::deltaTime();
            // time2 measures the charged part of a loop. When it runs out the link goes quiet and
            // both twins play animation 1; FireEvent later returns them to the looping animation
            // 0.
            if (time2 > kChargedSeconds) {
                PauseLaser();
                Charge(false);
                PlayTwin(0, 1, false);
                PlayTwin(1, 1, false);
                isFire2 = false;
                time2 = 0.0f;
            }
        }
        // A fallen twin quiets the link: it must not stay deadly toward a hidden twin.
        TwinsFall([this](int) {
            // Both loops are paused so that the survivor's jumps do not compete with its path for
            // the same transform.
            for (auto& loop : MoveBoss)
                if (loop.IsActive()) loop.Pause();
            Charge(false);
        });
    } else if (CountBoss == 1) {
        // The fall may come in the middle of a charge, with the laser sound still playing.
        PauseLaser();
        // This is the same clock the loops used, so the first jump is timed from the start of the
        // last loop, not from the fall.
        if (time > kJumpPeriod) {
            time = 0.0f;
            PlayTwin(BossType2, 1, false);
            if (GameObject* survivor = Survivor()) {
                const int b = Random::Range(-2, 2);
                const float r = Random::Range(-3.5f, 3.5f);
                const float f = Done_GameController::heSoTiLeManHinh;
                // Uses the same screen fitting as the loops: with a factor of 1.25, b = -2 and r =
                // 3.5 lead to (-2.5, 2.8), reached in 2 s.
                Tweens::Move(survivor->transform(), Vector3(f * static_cast<float>(b), f == 0.0f ? r : r / f, 0.0f), 2.0f)
                    .SetTarget(survivor->transform());
            }
        }
        SurvivorFalls(kSurvivorFloor);
    }
}

void MiniBoss9::FireEvent(int twin, const SkeletonEvent& e) {
    // Events other than the first listed name are ignored, and an empty list disables the volleys.
    if (events.empty() || e.name() != events[0]) return;
    const size_t k = static_cast<size_t>(twin);
    // The pair and a lone survivor use different controllers. The choice is made when the event
    // arrives, so a twin falling during the animation already changes the volley.
    ShotController* shots = CountBoss == 2 ? OnTwoBoss[k].get() : shotCtrls[k].get();
    if (shots) shots->StartShotRoutine();
    PlayTwin(twin, 0, true);
}

void MiniBoss9::HandleEvent_Tu(const SkeletonEvent& e) { FireEvent(0, e); }
void MiniBoss9::HandleEvent_Tu2(const SkeletonEvent& e) { FireEvent(1, e); }
