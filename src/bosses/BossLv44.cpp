#include "bosses/BossLv44.h"

#include "platform/bullets/ShotController.h"
#include "platform/core/GameObject.h"

using namespace platform;

void BossLv44::MakeRoom() {
    BaseBoss::MakeRoom();
    if (ShotController* c = ShotGroups::Group(gameObject(), 0)) pace_.Reserve(c->shotList.size(), 0);
}

void BossLv44::OnCreate() {
    BaseBoss::OnCreate();
    pace_.Reset();  // keeps the room made with the level
    if (ShotController* c = ShotGroups::Group(gameObject(), 0)) pace_.SaveDelays(*c);
    else WarnOnce("shot group 0", "is missing; the boss fires nothing");
}

void BossLv44::OnActivate() {
    BaseBoss::OnActivate();
    if (gameObject().activeInHierarchy()) StartRoutine(setfireRate());
}

Routine BossLv44::setfireRate() {
    co_await NextFrame();
    co_await Seconds(kStartSeconds);
    const ThongtinBoss* e = Entry();
    // From the authored pauses each time, so a replay fires at the first fight's pace.
    pace_.Scale(e ? e->FireRate1 : 1.0f, 1.0f);
    if (ShotController* c = ShotGroups::Group(gameObject(), 0)) c->StartShotRoutine();
    // The base intro has handed the health over at 2 s; hits taken since then stay.
    if (switchesCollider_) SetColliderEnabled(true);
}
