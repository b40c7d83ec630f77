#pragma once

#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "bosses/BaseBoss.h"
#include "bosses/ThongtinBoss.h"
#include "common/TestWorld.h"
#include "foundation/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/BattleScene.h"

namespace testing_support {

// The battle scene with a boss object of the test's own making: a health component and
// collider as the boss templates have them, a pooled bullet, and the ship placed by the test.
struct BossFixture {
    TestWorld w;
    Done_GameController* c = nullptr;
    platform::GameObject* bullet = nullptr;

    BossFixture() {
        c = &scene::BattleScene::Build(w.world());
        w.Step();
        c->playerControll->SetEnabled(false);
        c->player->SetActive(true);
        Ship(platform::Vector3(0.0f, -4.0f, 0.0f));
        bullet = &w->CreateObject("TestBossBullet");
        bullet->SetActive(false);
        w->CreateObject("Picture", &bullet->transform()).AddComponent<platform::SpriteRenderer>("test bullet");
        bullet->AddComponent<platform::Rigidbody2D>().SetGravityScale(0.0f);
        ObjectPool::CreatePool(bullet, 40);
    }

    void Ship(const platform::Vector3& at) { c->player->transform().SetPosition(at); }

    // An inactive boss carrying `Boss`, at `at`, with `rows` as its campaign table.
    template <class Boss>
    Boss& MakeBoss(std::vector<ThongtinBoss> rows, const platform::Vector3& at = platform::Vector3(0.0f, 3.0f, 0.0f)) {
        platform::GameObject& o = w->CreateObject("TestBoss");
        o.SetActive(false);
        o.SetTag("Enemy");
        o.transform().SetPosition(at);
        auto& circle = o.AddComponent<platform::CircleCollider2D>();
        circle.SetRadius(1.0f);
        circle.SetTrigger(true);
        auto& health = o.AddComponent<Done_DestroyByContact>();
        health.isPaticalOnEnemy = true;
        auto& boss = o.AddComponent<Boss>();
        boss.thongtin = std::move(rows);
        if constexpr (requires { boss.shot1; }) boss.shot1 = bullet;
        return boss;
    }

    // Activates the boss as the wave spawner does: the difficulty is written right after.
    static void Spawn(BaseBoss& boss, int difficulty) {
        boss.gameObject().SetActive(true);
        boss.GetComponent<Done_DestroyByContact>()->doKhoBoss = difficulty;
    }

    static Done_DestroyByContact& Health(BaseBoss& boss) { return *boss.GetComponent<Done_DestroyByContact>(); }

    int Fired() const { return ObjectPool::CountSpawned(bullet); }
    std::vector<platform::GameObject*> Bullets() const { return ObjectPool::GetSpawned(bullet); }

    // A row with health `mau`, speeds 3, 4 and 5, fire periods `rate`, and every wait `wait`.
    static ThongtinBoss Row(float mau, float rate = 0.1f, float wait = 0.5f) {
        return {mau, 3.0f, rate, wait, wait, 4.0f, rate, wait, wait, 5.0f, rate, wait, wait};
    }
};

}  // namespace testing_support
