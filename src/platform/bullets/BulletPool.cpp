#include "platform/bullets/BulletPool.h"

#include "platform/bullets/PatternBullet.h"
#include "platform/core/GameObject.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/World.h"

namespace platform {

PatternBullet& BulletPool::Take(ShotController& owner, const GameObject& bulletTemplate,
                                Transform* parent, const Vector3& position) {
    while (!idle_.empty()) {
        Ref<PatternBullet> ref = idle_.back();
        idle_.pop_back();
        PatternBullet* b = ref.get();
        if (!b || b->gameObject().destroyed()) continue;  // destroyed by someone else while idle
        b->transform().SetPosition(position);
        b->inFlight_ = true;
        ++live_;
        b->gameObject().SetActive(true);
        return *b;
    }
    World& world = owner.world();
    GameObject& copy = world.Clone(bulletTemplate, parent, &position, nullptr);
    copy.SetActive(false);  // set up before any of its hooks run
    copy.SetTag("dandich");
    PatternBullet* b = copy.GetComponent<PatternBullet>();
    if (!b) b = &copy.AddComponent<PatternBullet>();
    b->owner_ = Ref<ShotController>(&owner);
    b->inFlight_ = true;
    ++live_;
    ++created_;
    copy.SetActive(true);
    return *b;
}

void BulletPool::Give(PatternBullet& bullet) {
    bullet.inFlight_ = false;
    --live_;
    bullet.gameObject().SetActive(false);
    idle_.emplace_back(&bullet);
}

void BulletPool::DestroyIdle() {
    for (auto& ref : idle_) {
        if (PatternBullet* b = ref.get()) b->world().Destroy(b->gameObject());
    }
    idle_.clear();
}

}  // namespace platform
