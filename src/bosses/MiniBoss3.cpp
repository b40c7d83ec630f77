/*
 * Runs a big boss that releases small bosses and then has them charge at the fighter in turn. The
 * release is driven by events of the body's animation: HandleEvent shows a small boss, counts it
 * and replays the release until SoMiniBoss are out, then sets isFire. From there OnFrame times the
 * charges and watches the health of the small bosses and the body. A fallen small boss goes
 * through SetHealthMiniBoss, which lowers the count and starts the release again, so the same slot
 * can be filled anew.
 */
#include "bosses/MiniBoss3.h"

#include <algorithm>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/DailyRamp.h"
#include "bosses/MiniBossMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void MiniBoss3::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(Rigid_SmallBoss);
    v(effect);
    v(collider2DBoss);
    v(SmallBoss_Destroy);
    v(shotCtrl);
    v(ImageBigBoss);
    v(skeleton);
    v(Ga);
    v(Small);
    v(HealthBar);
}

void MiniBoss3::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_BigBoss = DailyRamp::Float(a.Health_BigBoss, b.Health_BigBoss, i);
                         e.Health_SmallBoss = DailyRamp::Float(a.Health_SmallBoss, b.Health_SmallBoss, i);
                         e.Force = DailyRamp::Float(a.Force, b.Force, i);
                         e.BounCiness = DailyRamp::Tenths(a.BounCiness, b.BounCiness, i);
                     });
}

// A non-null result also proves that entry i of SmallBoss_Destroy is in range and assigned; the
// callers rely on this when they use that entry directly.
GameObject* MiniBoss3::SmallBoss(int i) const {
    if (i < 0 || i >= kMaxSmall || !SmallBoss_Destroy[static_cast<size_t>(i)]) return nullptr;
    return &SmallBoss_Destroy[static_cast<size_t>(i)]->gameObject();
}

Rigidbody2D* MiniBoss3::SmallBody(int i) const {
    if (i < 0 || i >= static_cast<int>(Rigid_SmallBoss.size())) return nullptr;
    return Rigid_SmallBoss[static_cast<size_t>(i)].get();
}

void MiniBoss3::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
}

void MiniBoss3::OnFirstFrame() {
    if (!skeleton) return;
    if (!skeleton->valid()) skeleton->Initialize(false);
    skeleton->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent(e); }, this);
}

void MiniBoss3::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

void MiniBoss3::OnDeactivate() {
    BaseBoss::OnDeactivate();
    table.Restore();
    DefaultState();
}

void MiniBoss3::PlayBody(int animation, bool loop) const {
    if (!skeleton || !skeleton->valid() || animation >= static_cast<int>(animation_.size())) return;
    skeleton->state().SetAnimation(0, animation_[static_cast<size_t>(animation)], loop);
}

void MiniBoss3::Play(const Ref<AudioSource>& sound) const {
    if (controller) controller->PlaySound(sound);
}

// Used before the intro and on deactivation, so a reused boss starts with its small bosses and
// effects hidden, its collider off and a release count of 0.
void MiniBoss3::DefaultState() {
    isFire = isChangeColor = false;
    if (controller && controller->Physical_interaction_miniBoss_3) controller->Physical_interaction_miniBoss_3->SetActive(false);
    for (int i = 0; i < kMaxSmall; ++i)
        if (GameObject* s = SmallBoss(i)) s->SetActive(false);
    if (collider2DBoss) collider2DBoss->SetEnabled(false);
    if (shotCtrl) shotCtrl->StopShotRoutine();
    if (ImageBigBoss) ImageBigBoss->SetActive(true);
    for (auto& e : effect)
        if (e) e->SetActive(false);
    CounBossRuning = 0;
}

// Limits the wanted count to the small bosses assigned without a gap from the front: 6 wanted with
// three assigned gives 3, and 0 wanted gives 1.
int MiniBoss3::ClampedCount(int wanted) {
    int have = 0;
    while (have < kMaxSmall && SmallBoss(have)) ++have;
    // Kept at 1 or more even if none is assigned: std::clamp needs its lower bound not to exceed
    // the upper, and OnFrame divides by the result.
    const int most = std::max(1, have);
    const int used = std::clamp(wanted, 1, most);
    if (used != wanted)
        Log::Warning("Boss ", BossName(), ": a count of ", wanted, " small bosses is outside 1 to ", most, "; ",
                     used, " are used");
    return used;
}

Routine MiniBoss3::SetfireRate() {
    DefaultState();
    co_await Seconds(2.0);
    if (BossHealth::CarriesInfo(gameObject())) {
        // Row looks up by this difficulty, so it is refreshed before the call.
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = Row()) {
            for (auto& small : SmallBoss_Destroy)
                if (small) small->SetHealthToBoss(row->Health_SmallBoss);
            SoMiniBoss = ClampedCount(row->CountSmallBoss);
            if (done) done->SetHealthToBoss(row->Health_BigBoss);
            if (physicMaterial) physicMaterial->SetBounciness(row->BounCiness);
        }
        if (collider2DBoss) collider2DBoss->SetEnabled(true);
    }
    // Starts the first release; from here on the animation events carry the sequence.
    PlayBody(1, false);
    if (controller && controller->Physical_interaction_miniBoss_3) controller->Physical_interaction_miniBoss_3->SetActive(true);
}

void MiniBoss3::HandleEvent(const SkeletonEvent& e) {
    const Info_Dificulty_Boss* row = Row();
    if (events.size() > 0 && e.name() == events[0]) {
        // Starts the wait for the next release afresh; the third event counts it up.
        CountTimeIdle1 = 0;
        if (CounBossRuning < SoMiniBoss && SoMiniBoss >= 1) {
            for (int i = 0; i < SoMiniBoss; ++i) {
                GameObject* s = SmallBoss(i);
                // Takes the first hidden slot and leaves the loop after it, so one event releases
                // one small boss.
                if (!s || s->activeSelf()) continue;
                Done_DestroyByContact& health = *SmallBoss_Destroy[static_cast<size_t>(i)];
                if (row) health.SetCurrentHealth(row->Health_SmallBoss);
                s->transform().SetPosition(Ga ? Ga->position() : transform().position());
                s->transform().SetRotation(Quaternion::identity());
                s->SetActive(true);
                // Shown again, the part takes hits as its hand-off allowed.
                health.CanTakeDameOnBoss();
                if (health.Mycollider2D) health.Mycollider2D->SetEnabled(true);
                if (Rigidbody2D* body = SmallBody(i)) {
                    // A small boss that comes back may still have its old speed, which would add
                    // to the impulse; its gravity was set to 0 if it had prepared a charge.
                    body->SetVelocity(Vector2(0.0f, 0.0f));
                    body->SetGravityScale(0.5f);
                    const float f = row ? row->Force : 0.0f;
                    // Even slots are pushed to the left and odd ones to the right for a positive
                    // Force, so successive small bosses spread out.
                    body->AddForce(Vector2(i % 2 == 0 ? -f : f, 0.0f), ForceMode2D::Impulse);
                }
                if (effect[static_cast<size_t>(i)]) effect[static_cast<size_t>(i)]->SetActive(false);
                break;
            }
        }
    }
    if (events.size() > 1 && e.name() == events[1]) {
        ++CounBossRuning;
        PlayBody(0, true);
        // All are out: the body stops its entrance movement, slides to the middle and the charges
        // begin. This is reached again after a fallen small boss has been replaced.
        if (CounBossRuning >= SoMiniBoss) {
            SetEvent();
            Tweens::Pause("BossMove");
            Tweens::MoveX(transform(), 0.0f, 0.5f);
            isFire = true;
        }
    }
    if (events.size() > 2 && e.name() == events[2]) {
        ++CountTimeIdle1;
        // Waits for the second such event since the last release, and stops once the wanted number
        // is out.
        if (CountTimeIdle1 > 1 && CounBossRuning < SoMiniBoss) PlayBody(1, false);
    }
}

// One listener per small boss is enough: a second would only do the same again.
void MiniBoss3::SetEvent() {
    // Picks the figure of the last small boss in use: a count of 3 gives index 2, and a count
    // outside 2 to 4 gives index 0.
    const int i = SoMiniBoss >= 2 && SoMiniBoss <= 4 ? SoMiniBoss - 1 : 0;
    // Bit i marks a figure that already has its listener; the check matters because SetEvent runs
    // again whenever the count fills up.
    if (listened_ & (1u << i)) return;
    if (i >= static_cast<int>(Small.size()) || !Small[static_cast<size_t>(i)]) return;
    SkeletonAnimation& figure = *Small[static_cast<size_t>(i)];
    if (!figure.valid()) figure.Initialize(false);
    figure.state().AddEventListener([this, i](TrackEntry&, const SkeletonEvent& e) { SmallEvent(i, e); }, this);
    listened_ |= 1u << i;
}

void MiniBoss3::SmallEvent(int i, const SkeletonEvent& e) {
    if (e.name() != events_small) return;
    isChangeColor = false;
    if (i < static_cast<int>(Small.size()) && Small[static_cast<size_t>(i)] && !animation_small.empty())
        Small[static_cast<size_t>(i)]->state().SetAnimation(0, animation_small[0], true);
}

// Takes a fallen small boss out of play: it is hidden, given its row health again, and its effect
// is shown where it fell. Lowering the count before the events of the replayed release arrive is
// what lets HandleEvent fill the slot again.
void MiniBoss3::SetHealthMiniBoss(int i) {
    GameObject* s = SmallBoss(i);
    if (!s) return;
    s->SetActive(false);
    if (const Info_Dificulty_Boss* row = Row()) SmallBoss_Destroy[static_cast<size_t>(i)]->SetHealthToBoss(row->Health_SmallBoss);
    if (GameObject* mark = effect[static_cast<size_t>(i)].get()) {
        mark->transform().SetPosition(s->transform().position());
        mark->SetActive(true);
    }
    Play(controller ? controller->player_die : Ref<AudioSource>());
    --CounBossRuning;
    PlayBody(1, false);
}

void MiniBoss3::OnFrame() {
    PauseTimer();
    const float dt = Time::deltaTime();
    if (isFire && SoMiniBoss > 0) {
        // The small bosses take turns: with three of them, leftOrRight 0, 1, 2, 3 gives slots 0,
        // 1, 2, 0.
        const int k = leftOrRight % SoMiniBoss;
        GameObject* small = SmallBoss(k);
        const bool shown = small && small->activeSelf();
        TimeCount += dt;
        // The last second before a charge: the small boss stops falling and turns to the fighter,
        // so that the push at 4 s, given in its own axes, goes the way it faces.
        if (TimeCount >= 3.0f && shown) {
            if (Rigidbody2D* body = SmallBody(k)) body->SetGravityScale(0.0f);
            if (const GameObject* ship = Ship()) {
                Transform& t = small->transform();
                const float angle = MiniBossMath::FacingDegrees(t.position(), ship->transform().position()) + 90.0f;
                // Covers a share of the remaining angle per frame, about 0.083 at 60 frames a
                // second; the cap stops a long frame of 0.25 s from overshooting with 1.25.
                t.SetRotation(Quaternion::Slerp(t.rotation(), Quaternion::Euler(0.0f, 0.0f, angle), std::min(1.0f, 5.0f * dt)));
            }
            if (!isChangeColor) {
                isChangeColor = true;
                if (k < static_cast<int>(Small.size()) && Small[static_cast<size_t>(k)] && animation_small.size() > 1)
                    Small[static_cast<size_t>(k)]->state().SetAnimation(0, animation_small[1], false);
            }
        }
        // The turn passes on even if this slot is hidden, so a fallen small boss does not hold up
        // the others.
        if (TimeCount >= 4.0f) {
            TimeCount = 0.0f;
            if (shown)
                if (Rigidbody2D* body = SmallBody(k)) body->AddRelativeForce(Force, ForceMode2D::Impulse);
            Play(controller ? controller->sound_MiniBoss3_cuctac : Ref<AudioSource>());
            ++leftOrRight;
        }
        for (int i = 0; i < SoMiniBoss; ++i) {
            GameObject* s = SmallBoss(i);
            if (s && s->activeSelf() && SmallBoss_Destroy[static_cast<size_t>(i)]->GetCurrentHealth() < kVanishHealth)
                SetHealthMiniBoss(i);
        }
        // Checked under isFire, so the body cannot be finished here before the small bosses have
        // first all been released; clearing isFire first keeps this from running again next frame.
        if (done && done->GetCurrentHealth() < kVanishHealth) {
            isFire = false;
            done->SetCurrentHealth(-1.0f);
            done->No();
        }
    }
    // Runs outside isFire, so the bars also follow during the release; resetting the rotation
    // keeps them level while the small bosses turn.
    for (int i = 0; i < kMaxSmall; ++i) {
        GameObject* bar = HealthBar[static_cast<size_t>(i)].get();
        GameObject* s = SmallBoss(i);
        if (!bar || !s || !bar->activeInHierarchy()) continue;
        bar->transform().SetPosition(s->transform().position() + Vector3(0.0f, 0.1f, 0.0f));
        bar->transform().SetRotation(Quaternion::identity());
    }
}
