#pragma once

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/Done_DestroyByContact.h"
#include "foundation/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "scene/PhysicsLayers.h"
#include "weapons/Move.h"
#include "weapons/Move_type0.h"
#include "weapons/Shoot_Player1_1.h"

namespace testing_support {

// The authored battle scene in a running fight, with the default gun's shot template and
// targets placed by hand.
struct ShotFixture : BattleFixture {
    ShotFixture() { StartFight(0, 1); }

    Shoot_Player1_1& Gun() const { return *c->game1_1; }
    platform::GameObject& ShotTemplate() const { return *Gun().bullet; }

    // A pooled copy of `prefab` at `at`, flying at `goc` degrees with `speed`.
    platform::GameObject& Shot(const platform::Vector3& at, float goc = 0.0f, float speed = 0.0f,
                               platform::GameObject* prefab = nullptr) {
        platform::GameObject& o = *ObjectPool::Spawn(prefab ? prefab : &ShotTemplate(), at, platform::Quaternion::identity());
        o.transform().SetParent(c->ParentOfBuletPlayer.get(), true);
        o.GetComponent<Move>()->SetGocSpeed(goc, speed);
        return o;
    }
    static Move_type0& Hit(platform::GameObject& shot) { return *shot.GetComponent<Move_type0>(); }

    // A small enemy on the enemies' layer; without `health` a collider with nothing to hurt.
    Done_DestroyByContact* Target(const platform::Vector3& at, bool health = true, float hp = 1000.0f) {
        platform::GameObject& o = w.Create("target");
        o.SetLayer(scene::layers::kEnemy);
        o.SetTag("Enemy");
        o.transform().SetPosition(at);
        auto& circle = o.AddComponent<platform::CircleCollider2D>();
        circle.SetRadius(0.1f);
        circle.SetTrigger(true);
        if (!health) return nullptr;
        auto& h = o.AddComponent<Done_DestroyByContact>();
        h.SetCurrentHealth(hp);
        return &h;
    }

    int Out(platform::GameObject& prefab) const { return ObjectPool::CountSpawned(&prefab); }
};

}  // namespace testing_support
