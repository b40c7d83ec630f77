/*
 * Carries the state and timing that bosses share. Activation starts an intro routine that loads
 * the difficulty, saves the health table, may swap in the daily one, and finally sets the health,
 * enables the collider and raises is1. Deactivation puts the saved table back, so a pooled boss
 * does not carry daily values into its next fight. PauseFireBoss and the per-frame timer lower and
 * raise is1 around a pause.
 */
#include "bosses/BaseBoss.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/BossHealth.h"
#include "bosses/BossTable.h"
#include "bosses/DailyRamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "progression/watchtoEarnCoins.h"

using namespace platform;

BaseBoss::BaseBoss() : thongtin(3) {}

std::string_view BaseBoss::BossName() const {
    const std::string& name = gameObject().name();
    return name;
}

const ThongtinBoss* BaseBoss::Entry() {
    if (thongtin.empty()) return nullptr;
    if (dokho >= 0 && dokho < static_cast<int>(thongtin.size())) return &thongtin[static_cast<size_t>(dokho)];
    // After the first report of a bad index, later calls clamp silently. The flag is cleared on
    // activation, so the next fight can report again.
    if (warnedIndex_) return &thongtin[static_cast<size_t>(BossTable::Clamp(dokho, static_cast<int>(thongtin.size())))];
    warnedIndex_ = true;
    return BossTable::Entry(thongtin, dokho, BossName());
}

float BaseBoss::HealthRatio() const {
    if (controller && controller->watchToEarnCoin) return controller->watchToEarnCoin->bossHP_Ratio;
    return BossHealth::Ratio();
}

bool BaseBoss::IsDailyRun() const {
    return controller && (controller->typePlay == TypePlay::dailyChallengerFree ||
                          controller->typePlay == TypePlay::dailyChallengerPaid);
}

GameObject* BaseBoss::Ship() const { return controller ? controller->player.get() : nullptr; }

Collider2D* BaseBoss::Collider() const {
    if (done && done->Mycollider2D) return done->Mycollider2D.get();
    return GetComponent<Collider2D>();
}

void BaseBoss::SetColliderEnabled(bool on) const {
    if (Collider2D* c = Collider()) c->SetEnabled(on);
}

// Compares the part alone, so a second message about the same part is dropped even if its text
// differs. The list is not cleared between activations.
void BaseBoss::WarnOnce(std::string_view part, std::string_view what) {
    for (const std::string& p : warnedParts_)
        if (p == part) return;
    warnedParts_.emplace_back(part);
    Log::Warning("Boss ", BossName(), ": ", part, " ", what);
}

void BaseBoss::OnCreate() {
    Settemplate();
    controller = Done_GameController::Current;
    done = GetComponent<Done_DestroyByContact>();
    if (controller) parrent = controller->ParentOfBuletEnemy;
    SetColliderEnabled(false);
}

void BaseBoss::OnActivate() {
    Log::Debug("run");
    // A pooled boss fights like a fresh one: no cycle, no pause left from a former fight.
    is1 = false;
    isStop = false;
    watitTimeFireByPause = 0.0f;
    warnedIndex_ = false;
    if (gameObject().activeInHierarchy()) StartRoutine(setfireRate());
    SetColliderEnabled(false);
}

void BaseBoss::OnDeactivate() {
    // The flag guards against a boss switched off before its routine saved anything; cache could
    // then hold only the copy from MakeRoom or an earlier fight.
    if (cacheSaved_) {
        thongtin = cache;
        cacheSaved_ = false;
    }
    CancelAllCalls();
    dokho = 0;
    is1 = false;
}

void BaseBoss::OnFrame() { PauseTimer(); }

void BaseBoss::PauseTimer() {
    if (!isStop) return;
    watitTimeFireByPause += Time::deltaTime();
    if (watitTimeFireByPause > kPauseSeconds) {
        watitTimeFireByPause = 0.0f;
        is1 = true;
        isStop = false;
    }
}

void BaseBoss::PauseFireBoss() {
    watitTimeFireByPause = 0.0f;
    is1 = false;
    isStop = true;
    // Also ends an attack cycle that is still waiting. The timer runs from OnFrame, not from a
    // routine, so it goes on and can lift the pause.
    StopAllRoutines();
}

void BaseBoss::Settemplate() {
    DailyRamp::Apply(templateBossDailyChallenger, [](ThongtinBoss& e, const ThongtinBoss& a, const ThongtinBoss& b, int i) {
        e.mau = DailyRamp::Float(a.mau, b.mau, i);
        e.speed1 = DailyRamp::Float(a.speed1, b.speed1, i);
        e.FireRate1 = DailyRamp::Float(a.FireRate1, b.FireRate1, i);
        e.speed2 = DailyRamp::Float(a.speed2, b.speed2, i);
        // This rate alone goes through Tenths. The delay pairs are not ramped here.
        e.FireRate2 = DailyRamp::Tenths(a.FireRate2, b.FireRate2, i);
        e.speed3 = DailyRamp::Float(a.speed3, b.speed3, i);
        e.FireRate3 = DailyRamp::Float(a.FireRate3, b.FireRate3, i);
    });
}

void BaseBoss::MakeRoom() {
    // Read only once a fight has saved it; the copy here only gives it room.
    cache = thongtin;
}

Routine BaseBoss::setfireRate() {
    SetColliderEnabled(false);
    co_await NextFrame();
    if (done) dokho = done->doKhoBoss;
    cache = thongtin;
    cacheSaved_ = true;
    co_await Seconds(kIntroSeconds);
    // The daily table replaces the normal one as a whole, and only if its entry for this
    // difficulty exists and has health other than 0.
    if (IsDailyRun() && gameObject().activeInHierarchy() && !templateBossDailyChallenger.empty() && dokho >= 0 &&
        dokho < static_cast<int>(templateBossDailyChallenger.size()) &&
        templateBossDailyChallenger[static_cast<size_t>(dokho)].mau != 0.0f)
        thongtin = templateBossDailyChallenger;
    if (!gameObject().activeInHierarchy() || thongtin.empty()) co_return;
    const ThongtinBoss* e = Entry();
    // An entry with 0 health ends the intro here, with the collider still off and is1 still false.
    if (!e || e->mau == 0.0f) co_return;
    // Health is set before the collider comes on, so the first hit meets the new value.
    if (done && IntroHandsHealth()) done->SetHealthToBoss(e->mau * HealthRatio());
    SetColliderEnabled(true);
    is1 = true;
}

// The launcher is taken by value because the routine outlives the call that starts it; a reference
// could dangle across the waits.
Routine BaseBoss::ThreeWaitCycle(std::function<void(int)> launch) {
    is1 = false;
    for (int n = 1; n <= 3; ++n) {
        // Fetched anew in each round: the table can be replaced during a wait, which would leave
        // an older pointer invalid.
        const ThongtinBoss* e = Entry();
        if (!e) co_return;
        const float lo = n == 1 ? e->delaymin1 : n == 2 ? e->delaymin2 : e->delaymin3;
        const float hi = n == 1 ? e->delaymax1 : n == 2 ? e->delaymax2 : e->delaymax3;
        co_await Seconds(Random::Range(lo, hi));
        launch(n);
        if (n == 3) is1 = true;
    }
}
