/*
 * Runs a fight from a list of records picked by difficulty. Activation starts setfireRate, which
 * saves the list, waits out the intro, lets a daily run swap its own list in, gives the boss its
 * health and raises is1. OnFrame turns each raised is1 into one TrungGian cycle, which lowers the
 * flag and raises it again at its last step. Deactivation puts the saved list back.
 */
#include "bosses/MultiStepBoss.h"

#include "battle/Done_DestroyByContact.h"
#include "bosses/BossShot.h"
#include "bosses/BossTable.h"
#include "bosses/Cum.h"
#include "bosses/DailyRamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

using namespace platform;

const ThongtinBossNhieudan* MultiStepBoss::EntryNhieudan() {
    const auto& list = thongtinBossNhieudans;
    if (list.empty()) return nullptr;
    if (dokho >= 0 && dokho < static_cast<int>(list.size())) return &list[static_cast<size_t>(dokho)];
    // Once the warning is out, later lookups clamp here, without going through BossTable::Entry
    // again.
    if (warnedEntry_) return &list[static_cast<size_t>(BossTable::Clamp(dokho, static_cast<int>(list.size())))];
    warnedEntry_ = true;
    return BossTable::Entry(list, dokho, BossName());
}

const Cum* MultiStepBoss::Step(int k) {
    const ThongtinBossNhieudan* e = EntryNhieudan();
    if (!e || k < 0 || k >= static_cast<int>(e->cum.size())) {
        WarnOnce("step " + std::to_string(k), "is missing from its entry; that attack fires nothing");
        return nullptr;
    }
    return &e->cum[static_cast<size_t>(k)];
}

void MultiStepBoss::MakeRoom() {
    BaseBoss::MakeRoom();
    cache2 = thongtinBossNhieudans;  // read only once a fight has saved it
    DailyRamp::MakeRoom(templateBossDailyChallenger2);
}

void MultiStepBoss::OnCreate() {
    BaseBoss::OnCreate();
    RampDaily();
}

void MultiStepBoss::OnActivate() {
    is1 = false;
    isStop = false;
    watitTimeFireByPause = 0.0f;
    warnedEntry_ = false;
    if (gameObject().activeInHierarchy()) StartRoutine(setfireRate());
}

Routine MultiStepBoss::setfireRate() {
    // Must come before TakeDailyList, so that the list saved is the one the fight started with.
    cache2 = thongtinBossNhieudans;
    cached_ = true;
    co_await NextFrame();
    if (done) dokho = done->doKhoBoss;
    co_await Seconds(kIntroSeconds);
    if (IsDailyRun()) TakeDailyList();
    const ThongtinBossNhieudan* e = EntryNhieudan();
    if (!e) {
        WarnOnce("list", "is empty; the boss neither takes health nor fires");
        co_return;
    }
    if (done) done->SetHealthToBoss(e->mau * HealthFactor());
    is1 = true;
}

void MultiStepBoss::OnFrame() {
    PauseTimer();
    if (is1) StartRoutine(TrungGian());
}

Routine MultiStepBoss::TrungGian() {
    // Lowered before the first wait, or OnFrame would start another cycle every frame.
    is1 = false;
    for (int k = 0; k < kSteps; ++k) {
        const Cum* step = Step(k);
        // Leaves is1 false, so a missing step ends the attacks until the boss is activated again.
        if (!step) co_return;
        co_await Seconds(Random::Range(step->delaymin, step->delaymax));
        // The next cycle's first wait can then begin on a later frame, whatever the last attack
        // does.
        if (k == kSteps - 1) is1 = true;
        Attack(k + 1);
    }
}

void MultiStepBoss::OnDeactivate() {
    BaseBoss::OnDeactivate();
    // A deactivation before the save must not overwrite the list with a stale cache2.
    if (cached_) {
        thongtinBossNhieudans = cache2;
        cached_ = false;
    }
}

GameObject* MultiStepBoss::Shoot(const Vector3& from, float angle, int sprite, float speed, const Vector3& scale,
                                 Quaternion* rotation) {
    return BossShot::Fire(*this, imageBoss, {shot1.get(), from, angle, sprite, speed, scale}, rotation);
}
