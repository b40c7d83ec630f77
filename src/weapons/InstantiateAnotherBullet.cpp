/*
 * Spawns pooled copies of one shot at this object's position, each turned a further equal step
 * around z and hung under the parent taken from the battle controller at creation.
 */
#include "weapons/InstantiateAnotherBullet.h"

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "weapons/Move_type0.h"

using namespace platform;

namespace {
constexpr float kSplitDamage = 0.25f;
}

void InstantiateAnotherBullet::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) chuadan = c->ParentOfBuletPlayer;
}

void InstantiateAnotherBullet::InstantiateBullet(int soluong) {
    if (soluong <= 0 || !another) return;
    if (soluong > kMaxCopies) {
        Log::Warning("Bullet split on \"", gameObject().name(), "\": ", soluong, " copies asked, ", kMaxCopies,
                     " made");
        soluong = kMaxCopies;
    }
    // Whole degrees: 7 copies get a step of 51, so the last sits at 306 and the gap back to the
    // first is 54.
    const int step = 360 / soluong;
    const Vector3 at = transform().position();
    for (int i = 0; i < soluong; ++i) {
        quater[i] = Quaternion::Euler(0.0f, 0.0f, static_cast<float>(step * i));
        GameObject* copy = ObjectPool::Spawn(another.get(), at, quater[i]);
        if (!copy) continue;
        copy->transform().SetParent(chuadan.get(), true);
        copy->transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
        // Multiplies the copy's current damage; Move_type0 recomputes it on deactivation, so the
        // factor does not build up over pooled lives.
        if (auto* hit = copy->GetComponent<Move_type0>()) hit->damemage *= kSplitDamage;
    }
}
