#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {

class BulletReserve;
class GameObject;
class PatternBullet;
class ShotController;
class Transform;
class World;

// The bullets of one shot controller: copies of its template, made on demand and taken back
// when released, so a steady battle creates and destroys nothing.
class BulletPool {
public:
    BulletPool() = default;
    // A copied controller starts with an empty pool of its own.
    BulletPool(const BulletPool&) {}
    BulletPool& operator=(const BulletPool&) = delete;

    // An active bullet at `position`, reused when one is idle. Copies are tagged "dandich" and
    // carry every component of the template.
    PatternBullet& Take(ShotController& owner, const GameObject& bulletTemplate, Transform* parent,
                        const Vector3& position);
    void Give(PatternBullet& bullet);
    // Makes idle copies until the pool holds `count`, so that a battle's first volleys take
    // bullets made at load. They wait under `holder`, which must be inactive so that none of
    // their hooks run before they are first taken, as with a copy made then.
    void Warm(ShotController& owner, const GameObject& bulletTemplate, Transform& holder, int count);
    // Past what it holds now, the pool borrows idle bullets of `bulletTemplate` from `reserve`
    // before it makes any, and gives back what it holds beyond that when they are released.
    void UseReserve(BulletReserve& reserve, const GameObject& bulletTemplate);
    // An idle copy of the template under the inactive `holder`, owned by no pool yet.
    static PatternBullet& MakeIdle(World& world, const GameObject& bulletTemplate, Transform& holder);
    // A live bullet went away without being released.
    void Lost(PatternBullet& bullet);
    // The pool's end: idle bullets are freed, live ones fly on by themselves and are
    // destroyed when they are released.
    void Close();

    const std::vector<Ref<PatternBullet>>& live() const { return live_; }
    int liveCount() const { return static_cast<int>(live_.size()); }
    int idleCount() const { return static_cast<int>(idle_.size()); }
    int createdCount() const { return created_; }

private:
    void AddLive(PatternBullet& bullet);
    void RemoveLive(PatternBullet& bullet);

    std::vector<Ref<PatternBullet>> idle_;
    std::vector<Ref<PatternBullet>> live_;  // each bullet knows its index here
    int created_ = 0;
    BulletReserve* reserve_ = nullptr;
    Ref<GameObject> reserveTemplate_;
    size_t own_ = 0;  // idle bullets kept before the rest go back to the reserve
};

}  // namespace platform
