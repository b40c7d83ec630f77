#pragma once

#include <string>

#include "BossFixture.h"
#include "battle/Done_DestroyByContact.h"
#include "foundation/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/skeleton/AnimationState.h"
#include "scene/bosses/BossKit.h"
#include "scene/bosses/MiniBossScene.h"

namespace testing_support {

// A mini-boss of the authored templates, taken from the pool as the wave spawner takes it,
// in the battle scene of BossFixture.
struct MiniBossFixture {
    BossFixture f;
    platform::GameObject& box;
    // The enemy template whose explosion the bosses and their parts die with.
    Done_DestroyByContact& looks;
    scene::BossKit kit;

    MiniBossFixture()
        : box(f.w.Create("Box")), looks(Looks(f)), kit(f.w.world(), box.transform(), *f.c, &looks) {}

    static Done_DestroyByContact& Looks(BossFixture& f) {
        platform::GameObject& blast = f.w.Create("Blast");
        blast.SetActive(false);
        platform::GameObject& enemy = f.w.Create("EnemyLooks");
        enemy.SetActive(false);
        auto& health = enemy.AddComponent<Done_DestroyByContact>();
        health.phatno = &blast;
        return health;
    }

    // The template that `build` makes.
    platform::GameObject& Template(Done_DestroyByContact& (*build)(scene::BossKit&)) { return build(kit).gameObject(); }

    // A copy from the pool, active, at (0, 3), with difficulty `difficulty` written at once.
    template <class Boss>
    Boss& Spawn(platform::GameObject& prefab, int difficulty = 0) {
        platform::GameObject* o = ObjectPool::Spawn(&prefab, platform::Vector3(0.0f, 3.0f, 0.0f));
        o->GetComponent<Done_DestroyByContact>()->doKhoBoss = difficulty;
        return *o->GetComponent<Boss>();
    }
    static void Recycle(BaseBoss& boss) { ObjectPool::Recycle(&boss.gameObject()); }

    // An animation event by name, as a figure tells it.
    struct Event {
        platform::SkeletonEventData data;
        explicit Event(std::string name) : data{std::move(name), 0.0f} {}
        platform::SkeletonEvent get() const { return platform::SkeletonEvent{&data}; }
    };
};

}  // namespace testing_support
