/*
 * Runs a boss that breaks up in stages, with Status and the isSet flags deciding what OnFrame
 * moves. Activation resets the fight through Default and starts SetfireRate, which waits out the
 * intro, hands out health and sets isFire; until then OnFrame does nothing. OnFrame then repeats a
 * timed cycle of rest, movement and a firing animation, and the bullets start later, from the
 * animation's event in OnPartEvent. Status2, Status3 and CheckDestroy expect to be called in that
 * order as health runs out. Part i belongs to half i % 2.
 */
#include "bosses/MiniBoss1.h"

#include <algorithm>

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

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void Enable(const Ref<Collider2D>& c, bool on) {
    if (c) c->SetEnabled(on);
}

}  // namespace

void MiniBoss1::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(Group4Boss);
    v(FourBoss);
    v(GroupTachDoi);
    v(GroupTachDoi2);
    v(collider2Ds_2);
    v(Boss2);
    v(Line);
    v(boss);
    v(collider2Ds_4);
    v(Boss_4);
    v(HealthEachBoss);
    v(HealthBigBoss);
    v(HeathTwentBoss);
    v(shotCtrls);
    v(linearLockOns);
}

void MiniBoss1::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         // A field added to Info_Dificulty_Boss needs its own line here, or it is
                         // not ramped for the daily rows.
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.Health_second = DailyRamp::Float(a.Health_second, b.Health_second, i);
                         e.Health_eachMiniBoss = DailyRamp::Float(a.Health_eachMiniBoss, b.Health_eachMiniBoss, i);
                         e._BulletSpeed = DailyRamp::Float(a._BulletSpeed, b._BulletSpeed, i);
                         e._AccelerationSpeed = DailyRamp::Float(a._AccelerationSpeed, b._AccelerationSpeed, i);
                         e._BulletNum = DailyRamp::Int(a._BulletNum, b._BulletNum, i);
                     });
}

// The daily table is ramped once, when the object is made: every later reset only takes the
// links again, so a pooled boss keeps the counts of its first fight.
void MiniBoss1::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    Links();
}

void MiniBoss1::Links() {
    controller = Done_GameController::Current;
    done = GetComponent<Done_DestroyByContact>();
    if (controller) parrent = controller->ParentOfBuletEnemy;
    // The ring body cannot be hit until SetfireRate switches its collider on after the intro.
    SetColliderEnabled(false);
    for (int h = 0; h < 2; ++h) {
        GameObject* half = GroupTachDoi[h].get();
        if (!half) {
            WarnOnce("half " + std::to_string(h), "is missing");
            continue;
        }
        Boss2[h] = half->GetComponent<Done_DestroyByContact>();
        collider2Ds_2[h] = half->GetComponent<Collider2D>();
        Line[h] = half->GetComponent<LineRenderer>();
    }
    for (int i = 0; i < 4; ++i) {
        GameObject* part = FourBoss[i].get();
        if (!part) {
            WarnOnce("part " + std::to_string(i), "is missing");
            continue;
        }
        collider2Ds_4[i] = part->GetComponent<Collider2D>();
        Boss_4[i] = part->GetComponent<Done_DestroyByContact>();
    }
    for (auto& shot : linearLockOns)
        if (shot) shot->firingSound = "MiniBoss1_Fire";
}

void MiniBoss1::OnFirstFrame() {
    for (int i = 0; i < 4; ++i) {
        SkeletonAnimation* figure = boss[i].get();
        if (!figure) continue;
        // The animation state needs a valid skeleton, hence Initialize first. Each listener
        // captures its own index, so one handler serves the four figures.
        if (!figure->valid()) figure->Initialize(false);
        figure->state().AddEventListener([this, i](TrackEntry&, const SkeletonEvent& e) { OnPartEvent(i, e); },
                                         this);
    }
}

void MiniBoss1::OnPartEvent(int i, const SkeletonEvent& e) {
    // Fewer than two event names means no shots. The event marks the moment of firing: the figure
    // returns to its idle loop and its shot controller starts.
    if (Event.size() < 2 || e.name() != Event[1]) return;
    if (boss[i] && !Animation.empty()) boss[i]->state().SetAnimation(0, Animation[0], true);
    if (shotCtrls[i]) shotCtrls[i]->StartShotRoutine();
}

void MiniBoss1::OnActivate() {
    Default();
    StartRoutine(SetfireRate());
}

void MiniBoss1::OnDeactivate() {
    // Undoes the daily swap made in SetfireRate, so the next fight starts from the campaign table.
    table.Restore();
    BaseBoss::OnDeactivate();
    Default();
}

void MiniBoss1::Default() {
    Links();
    // The fourth part hands the ring body the normal boss death; the next fight needs it back.
    if (done) {
        done->specialBoss = SpecialBoss::MiniBoss1;
        done->miniBoss1 = this;
        done->positionOfEffect_if_miniBosss.reset();
    }
    // No cycle before the intro of the next fight.
    isFire = false;
    Show(HealthBigBoss, false);
    isRunSound = -1;
    Show(Group4Boss, true);
    isSet1 = isSet2 = false;
    for (int h = 0; h < 2; ++h) {
        Show(HeathTwentBoss[h], true);
        Show(GroupTachDoi[h], false);
        if (Line[h]) Line[h]->SetEnabled(true);
        Enable(collider2Ds_2[h], false);
    }
    Start_status2 = false;
    SetPositionIdle();
    Status = 0;
    for (int i = 0; i < 4; ++i) {
        GameObject* part = FourBoss[i].get();
        if (!part) continue;
        // Status2 moves the parts under the pivots; this puts them back under the ring. The false
        // keeps their local values, and the ring positions are set again below.
        if (Group4Boss) part->transform().SetParent(&Group4Boss->transform(), false);
        Enable(collider2Ds_4[i], false);
        Show(HealthEachBoss[i], false);
        part->SetActive(true);
        part->transform().SetRotation(Quaternion::identity());
    }
    SetPositionIdle();
    CountBossRun = 0;
}

void MiniBoss1::SetPositionIdle() {
    for (int i = 0; i < 4; ++i) {
        if (!FourBoss[i]) continue;
        // Parts sit a quarter turn apart: with radius 1 they are at (1, 0), (0, 1), (-1, 0) and
        // (0, -1).
        const float a = MiniBossMath::Radians(90.0f * static_cast<float>(i));
        FourBoss[i]->transform().SetLocalPosition(Vector3(radius * std::cos(a), radius * std::sin(a), 0.0f));
    }
}

Routine MiniBoss1::SetfireRate() {
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    co_await Seconds(0.1);
    SetPositionIdle();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        // dokho must be set before Row(), which uses it to pick the table row.
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = Row()) {
            for (auto& shot : linearLockOns) {
                if (!shot) continue;
                shot->bulletSpeed = row->_BulletSpeed;
                shot->bulletNum = row->_BulletNum;
                shot->accelerationSpeed = row->_AccelerationSpeed;
            }
            if (done) done->SetHealthToBoss(row->Health_first);
        }
        SetColliderEnabled(true);
        Show(HealthBigBoss, true);
    }
    Status = 1;
    // Starting the timer at TimeForFire skips the first rest, so movement begins at once instead
    // of after 3 seconds.
    MainTime = static_cast<float>(TimeForFire);
    isFire = true;
}

void MiniBoss1::PlayFiring(int i) {
    if (boss[i] && boss[i]->valid() && Animation.size() > 1) boss[i]->state().SetAnimation(0, Animation[1], false);
}

void MiniBoss1::Play(const Ref<AudioSource>& sound) const {
    if (controller) controller->PlaySound(sound);
}

void MiniBoss1::OnFrame() {
    if (!isFire) return;
    const float dt = Time::deltaTime();
    const float fire = static_cast<float>(TimeForFire);
    MainTime += dt;
    // With TimeForFire at 3 a cycle lasts 6 seconds: rest up to 3, movement from 3 to 6, then the
    // figures fire and the timer returns to 0.
    if (MainTime > fire && MainTime < fire + kMoveSeconds) isRun = true;
    if (MainTime >= fire + kMoveSeconds) {
        isRotate = isRun = false;
        MainTime = 0.0f;
        ++isRunSound;
        const GameObject* ship = Ship();
        const Vector3 around = ship ? ship->transform().position() : transform().position();
        // Four spots within 2 units of the ship on each axis, kept until the next cycle ends;
        // ChaseShip moves part i to spot i. Without a ship they lie around the boss.
        for (Vector3& p : RandomVector3) p = around + Vector3(Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f), 0.0f);
        if (Status == 1) {
            // Part i stands at 90 * i degrees on a ring turned by -90 * SOTHUTU, so this picks the
            // one at the bottom: with SOTHUTU 1 it is part 0, at -90 degrees.
            PlayFiring((SOTHUTU + 3) % 4);
            ++SOTHUTU;
        } else if (Status == 2) {
            ++SOTHUTU;
            // The pair takes one part from each half. Even counts fire parts 0 and 1, odd counts 2
            // and 3, which is the lower pair once the last half turn has settled.
            const int first = SOTHUTU % 2 == 0 ? 0 : 2;
            PlayFiring(first);
            PlayFiring(first + 1);
        }
    }
    // Share of the remaining turn covered this frame, about 5 percent at 60 frames per second; the
    // cap keeps a long frame from overshooting.
    const float k = std::min(1.0f, 3.0f * dt);
    if (Status == 1) {
        // While the ring is whole its parts take no hits; damage goes to the ring body's own
        // collider.
        for (auto& c : collider2Ds_4) Enable(c, false);
        if (!isRun) return;
        // isRunSound starts at -1 and rises at each cycle's end, so the first movement is silent
        // and later ones play the sound once each.
        if (!isRotate && isRunSound >= 0) {
            isRotate = true;
            Play(controller ? controller->MiniBoss1_rotate : Ref<AudioSource>());
        }
        if (Group4Boss) {
            Transform& ring = Group4Boss->transform();
            // Each cycle moves the target on by a quarter turn: SOTHUTU 1 gives -90, 2 gives -180.
            ring.SetLocalRotation(Quaternion::Slerp(ring.localRotation(),
                                                    Quaternion::Euler(0.0f, 0.0f, -90.0f * static_cast<float>(SOTHUTU)), k));
        }
        // The parts inherit the ring's turn, so their world rotation is reset to keep them
        // upright.
        for (auto& part : FourBoss)
            if (part) part->transform().SetRotation(Quaternion::identity());
    } else if (Status == 2 && isRun) {
        TurnHalf(0, dt);
        TurnHalf(1, dt);
    }
}

// A half that is still whole turns about its pivot; once Status3 has split it, its two parts go
// after the ship on their own.
void MiniBoss1::TurnHalf(int h, float dt) {
    const bool split = h == 0 ? isSet2 : isSet1;
    if (!split) {
        if (GroupTachDoi2[h]) {
            Transform& pivot = *GroupTachDoi2[h];
            pivot.SetLocalRotation(Quaternion::Slerp(pivot.localRotation(),
                                                     Quaternion::Euler(0.0f, 0.0f, 180.0f * static_cast<float>(SOTHUTU)),
                                                     std::min(1.0f, 3.0f * dt)));
        }
        for (int i = h; i < 4; i += 2)
            if (FourBoss[i]) FourBoss[i]->transform().SetRotation(Quaternion::identity());
        if (h == 0 && !isRotate) {
            isRotate = true;
            Play(controller ? controller->MiniBoss1_rotate : Ref<AudioSource>());
        }
        return;
    }
    for (int i = h; i < 4; i += 2) ChaseShip(i, dt);
}

void MiniBoss1::ChaseShip(int i, float dt) {
    GameObject* part = FourBoss[i].get();
    if (!part || !part->activeSelf()) return;
    if (boss[i]) Rotate(boss[i]->transform());
    if (HealthEachBoss[i] && !HealthEachBoss[i]->activeSelf()) HealthEachBoss[i]->SetActive(true);
    Transform& t = part->transform();
    t.SetPosition(Vector3::MoveTowards(t.position(), RandomVector3[i], 3.0f * dt));
}

void MiniBoss1::Rotate(Transform& figure) {
    const GameObject* ship = Ship();
    if (!ship) return;
    const float angle = MiniBossMath::FacingDegrees(figure.position(), ship->transform().position());
    figure.SetRotation(Quaternion::Slerp(figure.rotation(), Quaternion::Euler(0.0f, 0.0f, angle + 90.0f),
                                         std::min(1.0f, 3.0f * Time::deltaTime())));
}

// The split itself runs once per fight, guarded by Start_status2; a repeated call just sets the
// stage again and hides the big bar.
void MiniBoss1::Status2() {
    isRun = false;
    Status = 2;
    if (!Start_status2) {
        SetColliderEnabled(false);
        Tweens::Pause("BossMove");
        Show(Group4Boss, false);
        Start_status2 = true;
        Play(controller ? controller->player_die : Ref<AudioSource>());
        SetBoss2();
        for (int h = 0; h < 2; ++h) {
            Enable(collider2Ds_2[h], true);
            Show(HeathTwentBoss[h], true);
        }
        for (int i = 0; i < 4; ++i) {
            GameObject* part = FourBoss[i].get();
            Transform* pivot = GroupTachDoi2[i % 2].get();
            if (!part || !pivot) continue;
            Transform& t = part->transform();
            t.SetLocalRotation(Quaternion::identity());
            t.SetParent(pivot, false);
            t.SetLocalPosition(Vector3::zero());
            // Parts 0 and 1 go up, 2 and 3 down, so each half ends with one part above its pivot
            // and one below.
            const float to = i < 2 ? 1.0f : -1.0f;
            Tween move = Tweens::LocalMoveY(t, to, i % 2 == 0 ? 2.0f : 1.0f);
            // Part 3 alone carries the callback, so the boss is centred once, at the height it has
            // at that moment.
            if (i == 3)
                move.OnComplete([this] {
                    const Vector3 p = transform().position();
                    Tweens::Move(transform(), Vector3(0.0f, p.y, 0.0f), 1.0f);
                });
            Enable(collider2Ds_4[i], false);
        }
    }
    Show(HealthBigBoss, false);
}

void MiniBoss1::SetBoss2() {
    const Info_Dificulty_Boss* row = Row();
    if (!row) return;
    for (int h = 0; h < 2; ++h) {
        Show(GroupTachDoi[h], true);
        if (Boss2[h]) Boss2[h]->SetHealthToBoss(row->Health_second);
    }
}

void MiniBoss1::SetBoss4() { SetBoss2(); }

void MiniBoss1::ArmPart(int i) {
    const Info_Dificulty_Boss* row = Row();
    // Health is set before the collider is switched on, so the first hit counts against the new
    // value.
    if (row && Boss_4[i]) Boss_4[i]->SetHealthToBoss(row->Health_eachMiniBoss);
    Enable(collider2Ds_4[i], true);
}

void MiniBoss1::Status3(int i) {
    if (i < 0 || i > 1) return;
    Show(HeathTwentBoss[i], false);
    Play(controller ? controller->player_die : Ref<AudioSource>());
    Enable(collider2Ds_2[i], false);
    if (Line[i]) Line[i]->SetEnabled(false);
    if (i == 1) isSet1 = true;
    else isSet2 = true;
    ArmPart(i);
    ArmPart(i + 2);
}

void MiniBoss1::Status4(int i) { CheckDestroy(i); }

void MiniBoss1::CheckDestroy(int i) {
    if (i < 0 || i > 3) return;
    if (FourBoss[i]) FourBoss[i]->SetActive(false);
    // The counter runs down from 0 and -4 marks the fourth part, so each part must be reported
    // exactly once.
    --CountBossRun;
    if (CountBossRun != -4) {
        Play(controller ? controller->player_die : Ref<AudioSource>());
        return;
    }
    if (!done) return;
    // The ring body dies the normal boss death at the last part and goes back to the pool;
    // the reset on deactivation readies it for the next fight.
    isFire = false;
    done->specialBoss = SpecialBoss::none;
    done->SetCurrentHealth(-1.0f);
    done->positionOfEffect_if_miniBosss = FourBoss[i] ? FourBoss[i]->transform().position() : transform().position();
    done->No();
}
