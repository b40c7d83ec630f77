#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {

class GameObject;
class PatternBullet;
class ShotController;
class Transform;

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
    // A live bullet went away without being released.
    void Lost() { --live_; }
    // Frees the idle bullets; live ones are destroyed when they are released.
    void DestroyIdle();

    int liveCount() const { return live_; }
    int idleCount() const { return static_cast<int>(idle_.size()); }
    int createdCount() const { return created_; }

private:
    std::vector<Ref<PatternBullet>> idle_;
    int live_ = 0;
    int created_ = 0;
};

}  // namespace platform
