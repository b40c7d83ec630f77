/*
 * The first frame draws a delay and an interval once and sets up a repeating call, so each gun
 * keeps its own steady rhythm. Every call spawns pooled copies at the muzzle.
 */
#include "enemies/BOSSSHOT.h"

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Random.h"

using namespace platform;

void BOSSSHOT::OnFirstFrame() {
    fireRate = Random::Range(min, max);
    delay = Random::Range(min, max);
    CallRepeating("Fire", delay, fireRate, [this] { Fire(); });
}

void BOSSSHOT::Fire() {
    // Repeating calls outlive a deactivation; an idle gun holds its fire.
    if (!gameObject().activeInHierarchy()) return;
    const Transform& from = trungtam ? *trungtam : transform();
    Done_GameController* c = Done_GameController::Current;
    // A k above kSlots is cut to the array's size, and empty slots are skipped.
    for (int i = 0; i < k && i < kSlots; ++i) {
        if (!shot[i]) continue;
        GameObject* copy = ObjectPool::Spawn(shot[i].get(), from.position(), from.rotation());
        if (!copy) continue;
        if (c && c->ParentOfBuletEnemy) copy->transform().SetParent(c->ParentOfBuletEnemy.get());
        // Set after the parenting, so the scale of 1 is relative to the final parent.
        copy->transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    }
}
