/*
 * Runs a two-figure boss whose figures throw bullets at the ship and catch them again. OnFrame
 * times the throws but starts just an animation; its event calls Release, which sends the bullet
 * off, and comeBack later brings it home and, with both twins alive, has an egg laid. The counter
 * ChanLe_Boss links these steps by choosing twin and bullet, while CountBoss switches between the
 * pair's and the survivor's behaviour.
 */
#include "bosses/MiniBoss10.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "bosses/BossHealth.h"
#include "bosses/BossMoves.h"
#include "bosses/DailyRamp.h"
#include "foundation/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void MiniBoss10::VisitRefs(RefVisitor& v) {
    TwinBoss::VisitRefs(v);
    v(animation_boss);
    v(bullet);
    v(moveIn);
    v(instant);
}

void MiniBoss10::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.Health_second = DailyRamp::Float(a.Health_second, b.Health_second, i);
                         e.HesoSpeed = DailyRamp::Float(a.HesoSpeed, b.HesoSpeed, i);
                         e._EggSpeed = DailyRamp::Float(a._EggSpeed, b._EggSpeed, i);
                     });
}

void MiniBoss10::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    CollectTwins();
    SetTwinCollidersEnabled(false);
}

void MiniBoss10::OnFirstFrame() {
    for (int k = 0; k < 2; ++k) {
        SkeletonAnimation* s = animation_boss[static_cast<size_t>(k)].get();
        if (!s) continue;
        if (!s->valid()) s->Initialize(false);
        // Each figure gets its own handler, so Release knows which twin threw.
        if (k == 0) s->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent_Tu(e); }, this);
        else s->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent_Tu2(e); }, this);
    }
}

void MiniBoss10::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

// The throw counter (`ChanLe_Boss`) carries over to the next fight of a pooled boss.
void MiniBoss10::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
    // Ends comeBack waits that are still pending, so they cannot move bullets in the next fight.
    StopAllRoutines();
}

void MiniBoss10::DefaultState() {
    ResetTwins();
    time = kTimeReset;
    isFire = false;
    for (auto& b : bullet) {
        if (!b) continue;
        b->transform().SetLocalPosition(Vector3::zero());
        b->SetActive(false);
    }
}

const MiniBoss10::Info_Dificulty_Boss* MiniBoss10::Row() const {
    return BossTable::Entry(table.InfoBoss, dokho, "MiniBoss10");
}

Routine MiniBoss10::SetfireRate() {
    DefaultState();
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            GiveTwinsHealth(row->Health_first, row->Health_second);
            // A larger factor slows the fight: at 2 the pair throws every 6 seconds instead of 3,
            // and a bullet flies for 2 seconds instead of 1.
            heso = row->HesoSpeed;
        }
    }
    SetTwinCollidersEnabled(true);
    Tweens::Pause("BossMove");
    isFire = true;
}

void MiniBoss10::PlayTwin(int twin, int animation, bool loop) const {
    SkeletonAnimation* s = animation_boss[static_cast<size_t>(twin)].get();
    if (!s || animation >= static_cast<int>(animation_.size())) return;
    if (!s->valid()) s->Initialize(false);
    s->state().SetAnimation(0, animation_[static_cast<size_t>(animation)], loop);
}

void MiniBoss10::Jump(int twin) {
    GameObject* o = TwentBoss[static_cast<size_t>(twin)].get();
    if (!o) return;
    const int a = Random::Range(-2, 2);
    // While both twins live they jump to heights from 0 up; a lone survivor may also go below.
    const float r = CountBoss == 2 ? Random::Range(0.0f, 3.5f) : Random::Range(-3.5f, 3.5f);
    const float f = Done_GameController::heSoTiLeManHinh;
    // The screen factor stretches x and squeezes y: with f = 1.25, a = -2 and r = 2.5 give (-2.5,
    // 2). For f = 0 the division is left out.
    Tweens::Move(o->transform(), Vector3(f * static_cast<float>(a), f == 0.0f ? r : r / f, 0.0f), 0.5f * heso)
        .SetTarget(o->transform());
}

void MiniBoss10::Fire(int No) {
    if (controller) controller->PlaySound(controller->sound_MiniBoss10_xoay);
    PlayTwin(CountBoss == 2 ? No % 2 : BossType2, 1, false);
}

void MiniBoss10::Throw() {
    // n picks the twin that swings, and the counter moves on before the animation's event arrives,
    // so Release takes the next bullet: with n = 0 twin 0 swings and bullet 1 flies.
    const int n = ChanLe_Boss;
    time = 0.0f;
    Fire(n);
    ChanLe_Boss = n >= kBullets - 1 ? 0 : n + 1;
}

void MiniBoss10::OnFrame() {
    PauseTimer();
    if (!isFire) return;
    time += Time::deltaTime();
    if (CountBoss == 2) {
        if (time > 3.0f * heso) {
            Throw();
            // The counter has already advanced, so the jumper is the twin that will catch: after
            // throw 0 it is twin 1.
            Jump(ChanLe_Boss % 2);
        }
        TwinsFall([](int) {});
    } else if (CountBoss == 1) {
        if (time > 1.5f * heso) {
            Throw();
            Jump(BossType2);
        }
        SurvivorFalls(kTwinFloor);
    }
}

void MiniBoss10::Release(int twin, const SkeletonEvent& e) {
    if (events.empty() || e.name() != events[0]) return;
    if (controller) controller->PlaySound(controller->sound_MiniBoss10_nem);
    const int j = ChanLe_Boss;
    if (GameObject* b = bullet[static_cast<size_t>(j)].get()) {
        Transform& t = b->transform();
        // Placed before it is shown, so it does not appear at its resting place first.
        if (GameObject* thrower = TwentBoss[static_cast<size_t>(twin)].get()) t.SetPosition(thrower->transform().position());
        b->SetActive(true);
        // One spin per bullet: a throw restarts it.
        BossMoves::EndlessSpin(t, 0.5f, true);
        const GameObject* ship = Ship();
        // The target is the ship's position at this moment and is not tracked. Without a ship the
        // bullet spins in place until comeBack.
        Tweens::Move(t, ship ? ship->transform().position() : t.position(), heso).SetTarget(t);
        StartRoutine(comeBack(j));
    }
    PlayTwin(twin, 0, true);
}

void MiniBoss10::HandleEvent_Tu(const SkeletonEvent& e) { Release(0, e); }
void MiniBoss10::HandleEvent_Tu2(const SkeletonEvent& e) { Release(1, e); }

Routine MiniBoss10::comeBack(int No) {
    co_await Seconds(kReturnWait);
    GameObject* b = bullet[static_cast<size_t>(No)].get();
    // Looked up after the wait, since a twin may have died meanwhile. Bullet 1, thrown by twin 0,
    // goes to twin 1; a survivor gets its own bullet back.
    GameObject* to = CountBoss == 2 ? TwentBoss[static_cast<size_t>(No % 2)].get() : Survivor();
    if (!b) co_return;
    position = to ? to->transform().position() : b->transform().position();
    if (controller) controller->PlaySound(controller->sound_MiniBoss10_return);
    Transform& t = b->transform();
    Tweens::Move(t, position, 0.25f * heso).SetTarget(t).OnComplete([this, b, No] {
        b->transform().SetLocalPosition(Vector3::zero());
        b->SetActive(false);
        // The egg comes from the twin that did not catch: bullet 1 lands at twin 1 and twin 0
        // lays. If a twin has died by the landing, there is no egg.
        if (CountBoss == 2) SinhTrung((No + 1) % 2);
    });
}

void MiniBoss10::SinhTrung(int twin) {
    GameObject* from = TwentBoss[static_cast<size_t>(twin)].get();
    if (!moveIn || !from) return;
    GameObject* egg = ObjectPool::Spawn(&moveIn->gameObject(), &from->transform());
    if (!egg) return;
    instant = egg->GetComponent<MoveInLine>();
    if (parrent) egg->transform().SetParent(parrent.get(), true);
    if (!Dan.empty())
        if (SpriteRenderer* picture = egg->GetComponentInChildren<SpriteRenderer>()) picture->SetSprite(Dan);
    const Info_Dificulty_Boss* row = Row();
    // The speed is negated, so a positive _EggSpeed sends the egg downwards; without a row it is
    // 0.
    if (instant) instant->ControlSpeed(0.0f, -(row ? row->_EggSpeed : 0.0f));
}
