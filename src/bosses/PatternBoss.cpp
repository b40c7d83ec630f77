/*
 * Runs a boss whose attack is one shot controller. Creation finds the three campaign groups and
 * saves the daily group's delays and speeds in pace_. Each activation starts SetfireRate, which
 * after the intro either starts the campaign group for the difficulty or gives the tier's health,
 * scales pace_ and starts the daily group. Deactivation hides the campaign groups and restores the
 * saved pace, so the next fight scales from the same values.
 */
#include "bosses/PatternBoss.h"

#include "battle/Done_DestroyByContact.h"
#include "bosses/BossTable.h"
#include "bosses/DailyRamp.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"

#include <string>

using namespace platform;

const PatternBoss::Member& PatternBoss::member() const {
    // A boss built without a member gets an empty one: no named shots, and a negative count that
    // covers the whole delay list.
    static const Member kNone{};
    return member_ ? *member_ : kNone;
}

void PatternBoss::Settemplate() {
    DailyRamp::Apply(templateBossDailyChallenger2, [](BossSPIDER& e, const BossSPIDER& a, const BossSPIDER& b, int i) {
        e.health = DailyRamp::Float(a.health, b.health, i);
        e.heso = DailyRamp::Float(a.heso, b.heso, i);
    });
}

void PatternBoss::MakeRoom() {
    BaseBoss::MakeRoom();
    const Member& m = member();
    // A negative count gives no size to reserve, so kPaceDelays stands in for it.
    pace_.Reserve(m.scaledEntries >= 0 ? static_cast<size_t>(m.scaledEntries) : kPaceDelays, m.shots.size());
}

void PatternBoss::OnCreate() {
    Settemplate();
    BaseBoss::OnCreate();
    for (int i = 0; i < kGroups; ++i) {
        shotCtrl[static_cast<size_t>(i)] = ShotGroups::Group(gameObject(), i);
        if (!shotCtrl[static_cast<size_t>(i)]) WarnOnce("shot group " + std::to_string(i), "is missing; that difficulty fires nothing");
    }
    // The daily pace as authored, which every daily fight scales from and returns to.
    pace_.Reset();
    // Saved here, before any fight can scale them; a save made during a daily fight would take the
    // scaled values as the base.
    if (ShotController* daily = templateBoss.shotCtrl.get()) {
        pace_.SaveDelays(*daily, member().scaledEntries);
        const auto& shots = member().shots;
        // Shots pair with the member's entries by index; one beyond those entries scales its plain
        // bullet speed.
        for (size_t i = 0; i < templateBoss.shots.size(); ++i)
            pace_.SaveSpeeds(templateBoss.shots[i].get(),
                             i < shots.size() ? shots[i].random : ShotGroups::RandomSpeeds::none);
    }
}

void PatternBoss::OnActivate() {
    BaseBoss::OnActivate();
    if (gameObject().activeInHierarchy()) StartRoutine(SetfireRate());
}

Routine PatternBoss::SetfireRate() {
    // The difficulty is read from done a frame after activation, not during it.
    co_await NextFrame();
    if (done) LvDifficulty = done->doKhoBoss;
    co_await Seconds(kStartSeconds);
    if (IsDailyRun()) {
        ShotController* daily = templateBoss.shotCtrl.get();
        if (!daily) {
            WarnOnce("daily group", "is missing; the daily fight fires nothing");
            co_return;
        }
        daily->gameObject().SetActive(true);
        if (const BossSPIDER* e = BossTable::Entry(templateBossDailyChallenger2, LvDifficulty, BossName())) {
            // IntroHandsHealth is false in a daily run, so the health is given here.
            if (done) done->SetHealthToBoss(e->health * HealthRatio());
            SetTemRaidBoss(e->heso);
        } else {
            WarnOnce("daily table", "is empty; the daily fight keeps its campaign health");
            if (done) done->SetHealthToBoss(Entry() ? Entry()->mau * HealthRatio() : 1.0f);
        }
        // Started after the scaling, so the first shots already use the tier's pace.
        daily->StartShotRoutine();
        co_return;
    }
    // Only three groups: a raised campaign index fires the last.
    const int group = ShotGroups::Pick(LvDifficulty, kGroups);
    ShotGroups::Show(gameObject(), group, true);
    if (ShotController* c = shotCtrl[static_cast<size_t>(group)].get()) c->StartShotRoutine();
}

void PatternBoss::SetTemRaidBoss(float heso) {
    // Zero would divide by zero below, and a negative factor would turn delays and speeds
    // negative.
    if (heso <= 0.0f) {
        WarnOnce("daily factor", "is not above 0; the daily group keeps its pace");
        return;
    }
    // A factor of 2 halves the delays and doubles the speeds: a 0.5 s delay becomes 0.25 s.
    pace_.Scale(1.0f / heso, heso);
}

void PatternBoss::OnDeactivate() {
    BaseBoss::OnDeactivate();
    for (int i = 0; i < kGroups; ++i) ShotGroups::Show(gameObject(), i, false);
    // Back to the authored pace, and only after a daily fight scaled it.
    pace_.Restore();
}

void PatternBoss::VisitRefs(RefVisitor& visitor) {
    BaseBoss::VisitRefs(visitor);
    visitor(templateBoss.shotCtrl);
    visitor(templateBoss.shots);
    for (auto& c : shotCtrl) visitor(c);
}
