/*
 * Runs the fight as a loop between a timer and the skeleton's animation events. OnFrame counts to
 * kVanishPeriod and plays the vanish animation; its event switches off the collider and images and
 * starts a glide, and the end of the glide plays a throw. Each throw event then plays the other
 * throw animation until CountTime reaches kLastLoad. Load and Fling work as a pair: Load records
 * where the hand was, Fling turns its movement since then into impulses.
 */
#include "bosses/MiniBoss4.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/DailyRamp.h"
#include "bosses/MiniBossMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace platform;

void MiniBoss4::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(bullet);
    v(Boss);
    v(AllBullet);
    v(tayphai);
    v(taytrai);
    v(Cole);
    v(collider2D_);
    v(mau);
}

void MiniBoss4::Settemplate() {
    DailyRamp::Apply(table.templateBossDailyChallenger2,
                     [](Info_Dificulty_Boss& e, const Info_Dificulty_Boss& a, const Info_Dificulty_Boss& b, int i) {
                         e.Health_first = DailyRamp::Float(a.Health_first, b.Health_first, i);
                         e.Force = DailyRamp::Float(a.Force, b.Force, i);
                     });
}

void MiniBoss4::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    collider2D_ = GetComponent<Collider2D>();
}

// The skeleton must be initialised before its state is used. Adding the listener in OnActivate
// instead would add it again with each activation.
void MiniBoss4::OnFirstFrame() {
    DefaultState();
    if (!Boss) return;
    if (!Boss->valid()) Boss->Initialize(false);
    Boss->state().AddEventListener([this](TrackEntry&, const SkeletonEvent& e) { HandleEvent_Tu(e); }, this);
}

void MiniBoss4::OnActivate() {
    BaseBoss::OnActivate();
    if (IsDailyRun() && gameObject().activeInHierarchy()) table.SwapInDaily();
    StartRoutine(SetfireRate());
}

// Undoes the daily table swap of OnActivate; DefaultState also turns the collider and images back
// on if the boss goes in mid-glide.
void MiniBoss4::OnDeactivate() {
    table.Restore();
    BaseBoss::OnDeactivate();
    DefaultState();
    if (controller && controller->MiniBoss4_lauch) controller->MiniBoss4_lauch->Pause();
}

void MiniBoss4::PlayBody(int animation, bool loop) const {
    if (!Boss || !Boss->valid() || animation >= static_cast<int>(animation_.size())) return;
    Boss->state().timeScale = 1.0f;
    Boss->state().SetAnimation(0, animation_[static_cast<size_t>(animation)], loop);
}

void MiniBoss4::DefaultState() {
    isFire = false;
    // Already past kVanishPeriod (10), so the first vanish comes as soon as isFire turns true.
    CountSeconds = 12.0f;
    for (auto& b : bullet)
        if (b) b->SetActive(false);
    CountTime = 0;
    BatAnhVaColider();
}

void MiniBoss4::TatAnhVaColider() {
    if (controller) controller->PlaySound(controller->MiniBoss4_lauch);
    if (collider2D_) collider2D_->SetEnabled(false);
    for (auto& m : mau)
        if (m) m->SetEnabled(false);
}

void MiniBoss4::BatAnhVaColider() {
    if (collider2D_) collider2D_->SetEnabled(true);
    for (auto& m : mau)
        if (m) m->SetEnabled(true);
}

Routine MiniBoss4::SetfireRate() {
    DefaultState();
    // On a first activation this wait lets OnFirstFrame initialise the skeleton; PlayBody does
    // nothing while it is invalid.
    co_await Seconds(0.1);
    PlayBody(0, true);
    co_await Seconds(kIntroSeconds);
    if (BossHealth::CarriesInfo(gameObject())) {
        if (done) dokho = done->doKhoBoss;
        if (const Info_Dificulty_Boss* row = table.Entry(dokho, BossName())) {
            if (done) done->SetHealthToBoss(row->Health_first);
            Speed = row->Force;
        }
    }
    Tweens::Pause("BossMove");
    isFire = true;
}

void MiniBoss4::OnFrame() {
    PauseTimer();
    if (!isFire) return;
    CountSeconds += Time::deltaTime();
    if (CountSeconds < kVanishPeriod) return;
    CountSeconds = 0.0f;
    PlayBody(1, false);
}

// The side offset bends the impulse without changing its strength, but it does add to the torque.
// Swing (0, -2, 0), side 0, j = 1, squared and speed 3 give impulse (0, -12) and torque 1.5 * 2 *
// speedAngle. A hand that has not moved gives no impulse, whatever the side.
MiniBoss4::Throw MiniBoss4::ThrowOf(const Vector3& swing, float side, int j, bool squared, float speed,
                                    float speedAngle) {
    const Vector3 d = swing + Vector3(side, 0.0f, 0.0f);
    const Vector3 u = MiniBossMath::UnitOrZero(d);
    const float length = swing.magnitude();
    const float l = squared ? length * length : length;
    const Vector3 f = u * (l * speed);
    return {Vector2(f.x, f.y), (1.0f + 0.5f * static_cast<float>(j)) * d.magnitude() * speedAngle};
}

void MiniBoss4::Load(int first, GameObject* hand, Vector3& begin) {
    if (controller) controller->PlaySound(controller->sound_MiniBoss4_nem);
    // Runs 1 to 5, then 0, even when the hand is missing. Unless a vanish cuts in, a chain begun
    // at 0 ends with its fifth load; the next begins at 5, wraps to 0 and takes six.
    CountTime = CountTime == kLastLoad ? 0 : CountTime + 1;
    if (!hand) return;
    for (int j = first; j < first + 3; ++j) {
        GameObject* b = bullet[static_cast<size_t>(j)].get();
        if (!b) continue;
        b->transform().SetParent(&hand->transform(), false);
        b->transform().SetLocalPosition(Vector3::zero());
        b->SetActive(true);
        // The bullet may still be flying from its last throw; with its old speed it would drift
        // off the hand.
        if (Cole[static_cast<size_t>(j)]) {
            Cole[static_cast<size_t>(j)]->SetVelocity(Vector2(0.0f, 0.0f));
            Cole[static_cast<size_t>(j)]->SetAngularVelocity(0.0f);
            Cole[static_cast<size_t>(j)]->Sleep();
        }
    }
    begin = hand->transform().position();
}

void MiniBoss4::Fling(int first, GameObject* hand, const Vector3& begin, bool squared) {
    if (!hand) return;
    const Vector3 swing = hand->transform().position() - begin;
    for (int j = 0; j < 3; ++j) {
        const size_t n = static_cast<size_t>(first + j);
        GameObject* b = bullet[n].get();
        if (!b) continue;
        if (AllBullet) b->transform().SetParent(&AllBullet->transform(), true);
        leftOrRight = Vector3(kSide[n], 0.0f, 0.0f);
        distance[n] = swing + leftOrRight;
        const Throw t = ThrowOf(swing, kSide[n], j, squared, Speed, Speed_angle);
        if (Rigidbody2D* body = Cole[n].get()) {
            body->WakeUp();
            body->AddForce(t.impulse, ForceMode2D::Impulse);
            body->AddTorque(t.torque, ForceMode2D::Impulse);
        }
    }
}

void MiniBoss4::HandleEvent_Tu(const SkeletonEvent& e) {
    auto is = [&](size_t i) { return i < events.size() && e.name() == events[i]; };
    if (is(0)) {
        TatAnhVaColider();
        // A ratio of 0 counts as 1, which avoids a division by zero. At 0.8, x falls within
        // -1.6..1.6 and y within 0..5.25.
        const float f = Done_GameController::heSoTiLeManHinh == 0.0f ? 1.0f : Done_GameController::heSoTiLeManHinh;
        const Vector3 to(Random::Range(-2.0f, 2.0f) * f, Random::Range(0.0f, 4.2f) / f, 0.0f);
        Tweens::Move(transform(), to, 2.0f).OnComplete([this] {
            BatAnhVaColider();
            // The first chain starts at 0 and plays animation 2; after a full chain the count is
            // 5, which picks 3.
            PlayBody(CountTime % 2 == 1 ? 3 : 2, false);
        });
    }
    if (is(3)) Load(0, tayphai.get(), BeginRight);
    if (is(1)) {
        if (CountTime == kLastLoad) PlayBody(0, true);
        else PlayBody(3, false);
        Fling(0, tayphai.get(), BeginRight, CountTime != kLastLoad);
    }
    if (is(4)) Load(3, taytrai.get(), BeginLeft);
    if (is(2)) {
        if (CountTime == kLastLoad) PlayBody(0, true);
        else PlayBody(2, false);
        Fling(3, taytrai.get(), BeginLeft, false);
    }
}
