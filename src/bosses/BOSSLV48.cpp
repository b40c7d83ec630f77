/*
 * Replaces the base intro with its own start: OnCreate saves the delays of shot group 0, and each
 * activation starts a routine that scales the pauses by difficulty, waits, fires the group and
 * hands over the health.
 */
#include "bosses/BOSSLV48.h"

#include "battle/Done_DestroyByContact.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"

using namespace platform;

float BOSSLV48::PauseFactor(int k) { return k == 1 ? 0.8f : k == 2 ? 0.7f : 1.0f; }

void BOSSLV48::MakeRoom() {
    BaseBoss::MakeRoom();
    if (ShotController* c = ShotGroups::Group(gameObject(), 0)) pace_.Reserve(c->shotList.size(), 0);
}

void BOSSLV48::OnCreate() {
    BaseBoss::OnCreate();
    pace_.Reset();  // keeps the room made with the level
    if (ShotController* c = ShotGroups::Group(gameObject(), 0)) pace_.SaveDelays(*c);
    else WarnOnce("shot group 0", "is missing; the boss fires nothing");
}

// Without the base routine, dokho is never loaded from the enemy component and the health table is
// neither saved nor swapped.
void BOSSLV48::OnActivate() {
    // Not the base intro: a pooled boss still starts clean.
    is1 = false;
    isStop = false;
    watitTimeFireByPause = 0.0f;
    if (gameObject().activeInHierarchy()) StartRoutine(setfireRate());
}

Routine BOSSLV48::setfireRate() {
    co_await NextFrame();
    // Read one frame after activation; without the enemy component the difficulty counts as 0 and
    // the factor is 1.
    const int k = done ? done->doKhoBoss : 0;
    pace_.Scale(PauseFactor(k), 1.0f);
    co_await Seconds(kStartSeconds);
    if (ShotController* c = ShotGroups::Group(gameObject(), 0)) c->StartShotRoutine();
    if (done && !thongtin.empty()) done->SetHealthToBoss(thongtin.front().mau * HealthRatio());
}
