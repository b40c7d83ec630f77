/*
 * Builds a tier list in which the entries share the first one's shots and differ in health, then
 * copies one tier into the child shots of a ShotController. Activation starts setfireRate, which
 * saves the boss's own list, swaps in the tier list a frame later, hands over health, configures
 * the shots and starts the controller after a delay. Deactivation puts the saved list back. The
 * flag cached_ links the two: it is true only while a saved list waits to be restored.
 */
#include "bosses/LV24_W10_BOSS.h"

#include <algorithm>

#include "battle/Done_DestroyByContact.h"
#include "bosses/BossTable.h"
#include "bosses/DailyRamp.h"
#include "platform/bullets/HomingShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/bullets/SpiralMultiShot.h"
#include "platform/bullets/SpiralShot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

// The shot records have no common base type, so a template copies the fields that they share by
// name.
template <class Record>
void Common(BaseShot& s, const Record& r) {
    s.bulletNum = r.bulletNum;
    s.bulletSpeed = r.bulletSpeed;
    s.accelerationSpeed = r.accelerationSpeed;
    s.accelerationTurn = r.accelerationTurn;
    s.useAutoRelease = r.UseAutoRelease;
    s.autoReleaseTime = r.AutoReleaseTime;
}

void Way(NwayShot& s, const FiveWayShot& r) {
    Common(s, r);
    s.wayNum = r.wayNum;
    s.centerAngle = static_cast<float>(r.centerAngle);
    s.betweenAngle = static_cast<float>(r.BetweenAngle);
    s.nextLineDelay = r.NextLineDelay;
}

}  // namespace

void LV24_W10_BOSS::Set() {
    if (templateBossDailyChallenger2.empty()) return;
    // The loop overwrites each entry from this copy, the front one included, and then gives it
    // back its own mau. The empty check above must come first, as front() needs an element.
    const LV24BOSS first = templateBossDailyChallenger2.front();
    for (LV24BOSS& e : templateBossDailyChallenger2) {
        const float mau = e.mau;
        e = first;
        e.mau = mau;
    }
    // Only health is ramped, since the shots are equal after the loop above.
    DailyRamp::Apply(templateBossDailyChallenger2, [](LV24BOSS& e, const LV24BOSS& a, const LV24BOSS& b, int i) {
        e.mau = DailyRamp::Float(a.mau, b.mau, i);
    });
}

void LV24_W10_BOSS::MakeRoom() {
    BaseBoss::MakeRoom();
    cache2 = lV24BOSSes;  // read only once a fight has saved it
    // The fight takes the tier list in place of its own, and saves it after.
    const size_t room = std::max(lV24BOSSes.size(), templateBossDailyChallenger2.size());
    lV24BOSSes.reserve(room);
    cache2.reserve(room);
}

void LV24_W10_BOSS::OnCreate() {
    Set();
    BaseBoss::OnCreate();
}

void LV24_W10_BOSS::OnActivate() {
    is1 = false;
    isStop = false;
    watitTimeFireByPause = 0.0f;
    Set();
    // An inactive boss starts no routine, so its list is neither saved nor swapped.
    if (gameObject().activeInHierarchy()) StartRoutine(setfireRate());
}

Routine LV24_W10_BOSS::setfireRate() {
    // The save comes before the first wait, so a deactivation during that frame already has a list
    // to restore.
    cache2 = lV24BOSSes;
    cached_ = true;
    co_await NextFrame();
    // The tier list in every mode: a campaign difficulty reads its first entries.
    lV24BOSSes = templateBossDailyChallenger2;
    // The difficulty has to be taken over before the lookup below. Without done, the present dokho
    // picks the entry and no health is handed over.
    if (done) dokho = done->doKhoBoss;
    const LV24BOSS* e = BossTable::Entry(lV24BOSSes, dokho, BossName());
    if (!e) {
        WarnOnce("tier list", "is empty; the boss neither takes health nor fires");
        co_return;
    }
    if (done) done->SetHealthToBoss(e->mau * HealthRatio());
    // This comes before the long wait because e points into lV24BOSSes, which a deactivation
    // reassigns.
    Configure(*e);
    co_await Seconds(kStartSeconds);
    // The controller is looked up only now, as it may have gone during the wait.
    if (ShotController* c = shotCtrl.get()) c->StartShotRoutine();
}

void LV24_W10_BOSS::Configure(const LV24BOSS& e) {
    ShotController* c = shotCtrl.get();
    if (!c) {
        WarnOnce("shot controller", "is missing; the boss fires nothing");
        return;
    }
    Transform& shots = c->transform();
    // The smallest of the three counts keeps both GetChild(i) and shotList[i] in range. Six
    // children with four list entries give n = 4, so the last two shots are left as they are.
    const int n = std::min({shots.childCount(), static_cast<int>(c->shotList.size()), kShots});
    if (n < kShots) WarnOnce("shot list", "has fewer than six shots; the missing ones keep their settings");
    auto child = [&](int i) -> GameObject& { return shots.GetChild(i)->gameObject(); };
    // The child's position decides which record it gets. If it lacks the expected component, both
    // its settings and its afterDelay stay unchanged.
    if (n > 0)
        if (auto* s = child(0).GetComponent<RandomShot>()) {
            const RandomAimingShot& r = e.randomAimingShot;
            Common(*s, r);
            s->randomCenterAngle = static_cast<float>(r.RandomCenterAngle);
            s->randomRangeSize = static_cast<float>(r.RandomRangeSize);
            s->randomDelayMin = r.RandomDelayMin;
            s->randomDelayMax = r.RandomDelayMax;
            s->randomSpeedMax = r.RandomSpeedMax;
            s->randomSpeedMin = r.RandomSpeedMin;
            c->shotList[0].afterDelay = r.AfterDelay;
        }
    if (n > 1)
        if (auto* s = child(1).GetComponent<SpiralShot>()) {
            const SpiralLeftShot& r = e.spiralLeftShot;
            Common(*s, r);
            s->startAngle = static_cast<float>(r.StartAngle);
            s->shiftAngle = static_cast<float>(r.ShiftAngle);
            s->betweenDelay = r.BettweenDelay;
            c->shotList[1].afterDelay = r.AfterDelay;
        }
    if (n > 2)
        if (auto* s = child(2).GetComponent<NwayShot>()) {
            Way(*s, e.fiveWayShot1);
            c->shotList[2].afterDelay = e.fiveWayShot1.AfterDelay;
        }
    if (n > 3)
        if (auto* s = child(3).GetComponent<platform::HomingShot>()) {
            // The leading colons pick the global record from LV24BOSS.h; the component of the same
            // name lives in platform, and the using directive would make the bare name ambiguous.
            const ::HomingShot& r = e.homingShot;
            Common(*s, r);
            s->betweenDelay = r.BettweenDelay;
            s->homingAngleSpeed = r.HomingAngleSpeed;
            c->shotList[3].afterDelay = r.AfterDelay;
        }
    if (n > 4)
        if (auto* s = child(4).GetComponent<NwayShot>()) {
            Way(*s, e.fiveWayShot2);
            c->shotList[4].afterDelay = e.fiveWayShot2.AfterDelay;
        }
    if (n > 5)
        if (auto* s = child(5).GetComponent<SpiralMultiShot>()) {
            const SpiralMultiLeftShot& r = e.spiralMultiLeftShot;
            Common(*s, r);
            s->spiralWayNum = r.SpiralWayNum;
            s->startAngle = static_cast<float>(r.StartAngle);
            s->shiftAngle = static_cast<float>(r.ShiftAngle);
            s->betweenDelay = r.BetweenDelay;
            c->shotList[5].afterDelay = r.AfterDelay;
        }
}

void LV24_W10_BOSS::OnDeactivate() {
    BaseBoss::OnDeactivate();
    // Without this check, a boss whose routine never began would have its list replaced by
    // whatever cache2 held. Clearing the flag makes a second deactivation change nothing.
    if (cached_) {
        lV24BOSSes = cache2;
        cached_ = false;
    }
}

void LV24_W10_BOSS::VisitRefs(RefVisitor& visitor) {
    BaseBoss::VisitRefs(visitor);
    visitor(shotCtrl);
}
