/*
 * Fires one of three shot groups chosen by difficulty. OnCreate links the groups, each activation
 * runs the base intro beside this boss's own timed routine, and deactivation hides every group
 * again.
 */
#include "bosses/BOSS_LV28.h"

#include <string>

#include "bosses/ShotGroups.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"

using namespace platform;

void BOSS_LV28::OnCreate() {
    BaseBoss::OnCreate();
    for (int i = 0; i < kGroups; ++i) {
        shotCtrl[static_cast<size_t>(i)] = ShotGroups::Group(gameObject(), i);
        if (!shotCtrl[static_cast<size_t>(i)]) WarnOnce("shot group " + std::to_string(i), "is missing; that difficulty fires nothing");
    }
}

void BOSS_LV28::OnActivate() {
    BaseBoss::OnActivate();
    if (gameObject().activeInHierarchy()) StartRoutine(SetfireRate());
}

Routine BOSS_LV28::SetfireRate() {
    co_await Seconds(kStartSeconds);
    // The base intro loads dokho a frame after activation, so it must be read after the wait; read
    // at once, it would still be the 0 left by deactivation.
    LvDifficulty = ShotGroups::Pick(dokho, kGroups);
    ShotGroups::Show(gameObject(), LvDifficulty, true);
    if (ShotController* c = shotCtrl[static_cast<size_t>(LvDifficulty)].get()) c->StartShotRoutine();
}

void BOSS_LV28::OnDeactivate() {
    BaseBoss::OnDeactivate();
    // Hides all three, so a reused boss cannot show the former fight's group beside the new one.
    for (int i = 0; i < kGroups; ++i) ShotGroups::Show(gameObject(), i, false);
}

void BOSS_LV28::VisitRefs(RefVisitor& visitor) {
    BaseBoss::VisitRefs(visitor);
    for (auto& c : shotCtrl) visitor(c);
}
