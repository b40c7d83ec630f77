#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/WorldModule.h"

namespace platform {

class GameObject;
class PatternBullet;
class Transform;

// Idle bullets made at load, shared by the looping controllers that fire one template: a
// controller whose own pool runs dry mid-battle (passes still in flight as the next starts)
// borrows from here instead of making a copy, and what it holds beyond its own pass comes
// back here when released.
class BulletReserve : public WorldModule {
public:
    explicit BulletReserve(World& world) : WorldModule(world) {}

    // Adds `count` idle copies of `bulletTemplate` under the inactive `holder`.
    void Warm(const GameObject& bulletTemplate, Transform& holder, int count);
    // An idle bullet of the template, or null when none is left.
    PatternBullet* Take(const GameObject& bulletTemplate);
    void Give(const GameObject& bulletTemplate, PatternBullet& bullet);
    int idleCount(const GameObject& bulletTemplate) const;

    void BeforeSceneLoad() override { lists_.clear(); }

private:
    struct List {
        Ref<GameObject> bulletTemplate;
        std::vector<Ref<PatternBullet>> idle;  // room for every copy made, so giving back never grows it
        size_t made = 0;
    };
    List* Find(const GameObject& bulletTemplate);
    const List* Find(const GameObject& bulletTemplate) const;

    std::vector<List> lists_;
};

}  // namespace platform
