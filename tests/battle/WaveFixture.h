/*
 * Builds a small battle with its own enemies and waves, so that wave tests need no authored level
 * tables. The constructor makes the enemy, chick and explosion templates and pools them; Level()
 * then spawns a tree of wave containers from further pools and hands it to the controller as Lv.
 * Container(), Part(), Spawner() and Place() reach into that tree by child index, so they need
 * Level() to have run first. Members(), Member() and KillOne() work on the controller's enemy
 * groups instead.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/EnemyLevel2.h"
#include "foundation/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/store/Store.h"

namespace testing_support {

// The battle scene with a small wave tree of its own: pooled enemy, chick and explosion
// templates, and a level object whose containers hold a title, a spawner and a formation.
struct WaveFixture : BattleFixture {
    platform::GameObject* enemy = nullptr;
    platform::GameObject* chick = nullptr;
    platform::GameObject* explosion = nullptr;
    platform::GameObject* level = nullptr;

    // `dress` adds to the enemy template before its copies are made.
    explicit WaveFixture(const std::function<void(platform::GameObject&)>& dress = {}) {
        platform::World& world = w.world();
        platform::GameObject& box = world.CreateObject("WaveTemplates");
        // The order matters: Body() copies the explosion pointer into each health component, and
        // the enemy needs the chick for its gaconPrefab. Made later, they would be stored as null.
        explosion = &Template(box, "boom");
        chick = &Body(box, "chick", "chick look");
        enemy = &Body(box, "enemy", "enemy look");
        enemy->GetComponent<Done_DestroyByContact>()->gaconPrefab = chick->GetComponent<Done_DestroyByContact>();
        if (dress) dress(*enemy);
        ObjectPool::CreatePool(explosion, 10);
        ObjectPool::CreatePool(chick, 10);
        ObjectPool::CreatePool(enemy, 30);
        platform::Store::SetInt("Touch", 2);
    }

    static std::shared_ptr<platform::SkeletonData> Skeleton(const std::string& name) {
        auto data = std::make_shared<platform::SkeletonData>();
        data->name = name;
        data->sprite = name;
        // The death animation is short, 0.2 long with its "dies" entry at 0.1, so a test has to
        // step only briefly for an enemy to finish dying.
        data->animations = {{"idle", 1.0f, {}, platform::AnimationPose::Idle},
                            {"fly", 1.0f, {}, platform::AnimationPose::Idle},
                            {"dies", 0.2f, {{"dies", 0.1f}}, platform::AnimationPose::Death}};
        data->skins = {{"default", platform::Color::white()}, {"red", platform::Color(1, 0, 0)}};
        return data;
    }

    platform::GameObject& Template(platform::GameObject& box, const std::string& name) {
        platform::GameObject& o = w->CreateObject(name, &box.transform());
        // Templates stay inactive, so they take no part in the battle themselves and serve only as
        // sources for copies.
        o.SetActive(false);
        return o;
    }

    // The tag, trigger collider and health sit on the root object, while the skeleton sits on a
    // child named "Body". The look name is used for both the skeleton data and its sprite, which
    // lets a test tell chick from enemy.
    platform::GameObject& Body(platform::GameObject& box, const std::string& name, const std::string& look) {
        platform::GameObject& o = Template(box, name);
        o.SetTag("Enemy");
        auto& circle = o.AddComponent<platform::CircleCollider2D>();
        circle.SetRadius(0.2f);
        circle.SetTrigger(true);
        auto& skeleton = w->CreateObject("Body", &o.transform()).AddComponent<platform::SkeletonAnimation>();
        skeleton.skeletonData = Skeleton(look);
        skeleton.initialSkinName = "default";
        skeleton.startingAnimation = "idle";
        skeleton.startingLoop = true;
        auto& health = o.AddComponent<Done_DestroyByContact>();
        health.phatno = explosion;
        return o;
    }

    // A level object of `waves` inactive containers, each with an inactive title, spawner and
    // formation (plus `extra` more children in container 0), all pooled copies as the level
    // builders make them.
    void Level(int waves, int extra = 0) {
        platform::GameObject& box = w->CreateObject("TreeTemplates");
        platform::GameObject& parentLV = Template(box, "Parent");
        platform::GameObject& wave = Template(box, "Wave");
        wave.AddComponent<EnemyLevel2>();
        platform::GameObject& title = Template(box, "Title");
        platform::GameObject& spawner = Template(box, "Spawner");
        spawner.AddComponent<EnemyLevel1_2>();
        platform::GameObject& formation = Template(box, "Formation");
        ObjectPool::CreatePool(&parentLV, 1);
        // One copy for each container, which matches the number spawned in the loop below.
        for (auto* t : {&wave, &title, &spawner, &formation}) ObjectPool::CreatePool(t, waves);

        level = ObjectPool::Spawn(&parentLV, nullptr);
        c->Lv = level;
        for (int i = 0; i < waves; ++i) {
            platform::GameObject& container = *ObjectPool::Spawn(&wave, &level->transform(), true);
            // The spawn order fixes the child indexes: title 0, spawner 1, formation 2, and extras
            // from 3 on. Part() and Spawner() rely on it.
            ObjectPool::Spawn(&title, &container.transform(), true);
            EnemyLevel1_2& s =
                *ObjectPool::Spawn(&spawner, &container.transform(), true)->GetComponent<EnemyLevel1_2>();
            // Wave numbers count from 1 while containers count from 0, so container 0 holds wave
            // 1.
            s.sothutuWave = i + 1;
            s.Done = enemy->GetComponent<Done_DestroyByContact>();
            s.k = {2};
            s.health = 10;
            // The array is value-initialised, so it holds nine zeros, and each spawner gets its
            // own instead of sharing one.
            s.xaxsuat_raqua = std::make_shared<std::array<float, 9>>();
            ObjectPool::Spawn(&formation, &container.transform(), true);
            for (int n = 0; n < (i == 0 ? extra : 0); ++n) Child(container, "Extra");
        }
    }

    // Unlike the parts spawned in Level(), this object is created directly and belongs to no pool.
    platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
        platform::GameObject& o = w->CreateObject(name, &parent.transform());
        o.SetActive(false);
        return o;
    }

    platform::GameObject& Container(int i) const { return level->transform().GetChild(i)->gameObject(); }
    platform::GameObject& Part(int wave, int child) const {
        return Container(wave).transform().GetChild(child)->gameObject();
    }
    // Index 1 is the spawner's place among the parts of a container.
    EnemyLevel1_2& Spawner(int wave) const { return *Part(wave, 1).GetComponent<EnemyLevel1_2>(); }

    int Members(int group) const { return c->groupenemy[group]->transform().childCount(); }
    int AllMembers() const {
        int n = 0;
        for (int g = 0; g < Done_GameController::kGroups; ++g) n += Members(g);
        return n;
    }
    Done_DestroyByContact& Member(int group, int i) const {
        return *c->groupenemy[group]->transform().GetChild(i)->gameObject().GetComponent<Done_DestroyByContact>();
    }
    // Shoots the first member of the first group that has one.
    void KillOne() {
        for (int g = 0; g < Done_GameController::kGroups; ++g)
            if (Members(g) > 0) {
                // The damage is far above the health of 10 that Level() gives its spawners, so one
                // hit is enough. When no group has a member, the method does nothing.
                Member(g, 0).Vacham(1e9f);
                return;
            }
    }
    // Shows spawner `wave` at once, as its container would.
    EnemyLevel1_2& Place(int wave) {
        // Set before the container is activated, so that the flag is already in place when its
        // components start.
        Container(wave).GetComponent<EnemyLevel2>()->isFifth = true;  // the order shows nothing itself
        Container(wave).SetActive(true);
        Part(wave, 1).SetActive(true);
        return Spawner(wave);
    }
};

}  // namespace testing_support
