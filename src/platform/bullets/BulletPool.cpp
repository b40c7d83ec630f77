/*
 * Hands out bullets for one controller and tracks them in two lists, idle and live. Take tries an
 * idle bullet first, then the shared reserve, and clones the template last; Give moves a released
 * bullet back to idle or on to the reserve. Warm fills the idle list ahead of play, and UseReserve
 * should follow it, because it takes the idle count of that moment as the pool's own share. Close
 * ends the pool and leaves flying bullets on their own.
 */
#include "platform/bullets/BulletPool.h"

#include <algorithm>

#include "platform/bullets/BulletReserve.h"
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
        if (b->unplaced_) {
            b->unplaced_ = false;
            b->transform().SetParent(parent, false);
        }
        b->transform().SetPosition(position);
        // Entered as live before activation, so that hooks run by SetActive already see the bullet
        // in flight.
        AddLive(*b);
        b->gameObject().SetActive(true);
        return *b;
    }
    // Templates are matched by address, so a reserve set up for one template is not asked for
    // another.
    if (reserve_ && reserveTemplate_.get() == &bulletTemplate) {
        if (PatternBullet* b = reserve_->Take(bulletTemplate)) {
            // A borrowed bullet may have no owner yet or still name the last borrower, so the
            // owner is set on each loan; Release follows it to find the pool.
            b->owner_ = Ref<ShotController>(&owner);
            b->unplaced_ = false;
            if (b->transform().parent() != parent) b->transform().SetParent(parent, false);
            b->transform().SetPosition(position);
            AddLive(*b);
            b->gameObject().SetActive(true);
            return *b;
        }
    }
    World& world = owner.world();
    GameObject& copy = world.Clone(bulletTemplate, parent, &position, nullptr);
    copy.SetActive(false);  // set up before any of its hooks run
    copy.SetTag("dandich");
    PatternBullet* b = copy.GetComponent<PatternBullet>();
    if (!b) b = &copy.AddComponent<PatternBullet>();
    b->owner_ = Ref<ShotController>(&owner);
    AddLive(*b);
    ++created_;
    copy.SetActive(true);
    return *b;
}

void BulletPool::Warm(ShotController& owner, const GameObject& bulletTemplate, Transform& holder,
                      int count) {
    World& world = owner.world();
    // Taken last-made first, so the first volley takes the copies it would have made in order.
    const size_t first = idle_.size();
    // The count covers copies made by Take as well. With 4 made and a count of 10, 6 more are
    // added.
    while (created_ < count) {
        PatternBullet& b = MakeIdle(world, bulletTemplate, holder);
        b.owner_ = Ref<ShotController>(&owner);
        idle_.emplace_back(&b);
        ++created_;
    }
    // Take pops from the back. Copies made as A, B, C are stored as C, B, A, so A leaves first;
    // idle bullets from before keep their places.
    std::reverse(idle_.begin() + static_cast<std::ptrdiff_t>(first), idle_.end());
}

PatternBullet& BulletPool::MakeIdle(World& world, const GameObject& bulletTemplate, Transform& holder) {
    GameObject& copy = world.Clone(bulletTemplate, &holder, nullptr, nullptr);
    copy.SetActive(false);
    copy.SetTag("dandich");
    PatternBullet* b = copy.GetComponent<PatternBullet>();
    if (!b) b = &copy.AddComponent<PatternBullet>();
    b->unplaced_ = true;
    return *b;
}

void BulletPool::UseReserve(BulletReserve& reserve, const GameObject& bulletTemplate) {
    reserve_ = &reserve;
    reserveTemplate_ = Ref<GameObject>(const_cast<GameObject*>(&bulletTemplate));
    // With 30 idle bullets here, the pool keeps up to 30 idle and has room for 120 live.
    own_ = idle_.size();
    // Room for its own pass and three borrowed, so that holding more in flight adds nothing
    // (the level-24 boss's spiral has up to three passes in flight at once).
    live_.reserve(4 * own_);
    idle_.reserve(own_);
}

void BulletPool::Give(PatternBullet& bullet) {
    // This clears inFlight_ before the object is switched off; otherwise OnDeactivate would
    // release the bullet a second time.
    RemoveLive(bullet);
    bullet.gameObject().SetActive(false);
    // With an own share of 30, a bullet released while 30 are idle goes to the reserve, whichever
    // of the two it came from.
    if (reserve_ && reserveTemplate_ && idle_.size() >= own_) {
        reserve_->Give(*reserveTemplate_, bullet);
        return;
    }
    idle_.emplace_back(&bullet);
}

void BulletPool::Lost(PatternBullet& bullet) { RemoveLive(bullet); }

void BulletPool::Close() {
    for (auto& ref : idle_) {
        if (PatternBullet* b = ref.get()) b->world().Destroy(b->gameObject());
    }
    idle_.clear();
    std::vector<Ref<PatternBullet>> flying;
    // The live list is emptied before the bullets are orphaned. They keep inFlight_ set, so they
    // go on moving, and a later Release finds no owner and destroys them.
    flying.swap(live_);
    for (auto& ref : flying) {
        if (PatternBullet* b = ref.get()) b->Orphan();
    }
}

void BulletPool::AddLive(PatternBullet& bullet) {
    bullet.inFlight_ = true;
    bullet.poolIndex_ = live_.size();
    live_.emplace_back(&bullet);
}

void BulletPool::RemoveLive(PatternBullet& bullet) {
    bullet.inFlight_ = false;
    const size_t i = bullet.poolIndex_;
    // The index counts only if that slot still holds this very bullet, so a stale index removes
    // nothing.
    if (i >= live_.size() || live_[i].get() != &bullet) return;
    // Swap with the last so that removal costs the same however many fly.
    if (i + 1 != live_.size()) {
        // With five live, removing index 1 moves the bullet from index 4 there and updates its
        // index. The order of the live list is therefore not kept.
        live_[i] = live_.back();
        if (PatternBullet* moved = live_[i].get()) moved->poolIndex_ = i;
    }
    live_.pop_back();
}

}  // namespace platform
