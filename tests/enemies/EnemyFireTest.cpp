/*
 * Spawns one pooled enemy in a battle scene, arms its gun through Setup or one of the volley
 * calls, advances the simulated clock and then counts live bullets or reads the last one fired.
 * Nothing fires on its own account here: each test picks the enemy's height, because a gun below
 * its fire line holds both its shots and its countdown. Single shots are counted through the
 * bullet's object pool, while homing and n-way volleys are judged by their own shot controllers.
 * Each test or case builds a new fixture, so bullets of one never enter the counts of another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/MoveInLine.h"
#include "common/FormationFlight.h"
#include "enemies/Enemyshoot1.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/Transform.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;
using testing_support::FormationFlight;

namespace {

// The authored scene's enemy, spawned alone where the test puts it.
struct FireFixture : FormationFlight {
    // The enemy comes from the pool, which keeps ownership; the reference stays usable for the
    // fixture's life. The first prefab of the wave's table must carry an Enemyshoot1, since the
    // lookup is dereferenced unchecked.
    Enemyshoot1& Enemy(const Vector3& at) {
        Done_DestroyByContact* prefab = (*c->thongtinwave->chickenDone)[0];
        GameObject* o = ObjectPool::Spawn(&prefab->gameObject(), at, Quaternion::identity());
        return *o->GetComponent<Enemyshoot1>();
    }
    // Counts by bullet prefab, not by shooter, so it equals this enemy's shots only while no other
    // enemy fires the same prefab.
    int Bullets(const Enemyshoot1& fire) const { return ObjectPool::CountSpawned(&fire.bullet->gameObject()); }
};

}  // namespace

TEST(EnemyFire, EnemiesAtTheFireLineHoldTheirFireAndTheirWaits) {
    FireFixture f;
    Enemyshoot1& fire = f.Enemy(Vector3(0.0f, -2.0f, 0.0f));
    fire.Setup(false, true, 0.0f, 0.0f, 0.5f, -4.0f, false, 0.0f);
    f.w.StepSeconds(2.0);
    EXPECT_EQ(f.Bullets(fire), 0);
    EXPECT_FLOAT_EQ(fire.timeWaitFromSpawToSpawAllBullet, 0.0f) << "the wait does not count down below the line";
    fire.transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    f.w.Step(2);
    EXPECT_EQ(f.Bullets(fire), 1) << "a start wait of 0: the first bullet once above the line";
    // With 0.5 s between bullets, this second adds two to the one already out, hence 3.
    f.w.StepSeconds(1.0);
    EXPECT_EQ(f.Bullets(fire), 3) << "then one every 0.5 s";
}

// The first 0.6 s passes the 0.5 s first-shot wait. From then on ten frames should give ten random
// bullets; the bounds of 9 and 11 leave room for one at the edge of the window or one from the
// fixed 1 s rate.
TEST(EnemyFire, RandomShotsWithNoUpperBoundLeaveEveryFrameAlongsideTheFixedRate) {
    FireFixture f;
    Enemyshoot1& fire = f.Enemy(Vector3(0.0f, 1.0f, 0.0f));
    fire.Setup(true, true, 0.0f, 5.0f, 1.0f, -4.0f, false, 0.5f);
    f.w.StepSeconds(0.6);
    const int early = f.Bullets(fire);
    f.w.Step(10);
    EXPECT_GE(f.Bullets(fire) - early, 9) << "a bullet a frame after the first-shot wait";
    EXPECT_LE(f.Bullets(fire) - early, 11);
}

TEST(EnemyFire, AimedShotsPointAlongTheirFlightAndNeverLiveForEver) {
    struct Case {
        Vector3 enemy;
        Vector3 ship;
        float degrees;  // the picture's turn
        Vector2 direction;
    };
    // The picture points down when unturned, so a turn of d degrees faces (sin d, -cos d): 270
    // gives (-1, 0) and 135 gives (0.7071, 0.7071). The second case has no distance to aim along,
    // and must still yield a direction.
    const Case cases[] = {
        {{0, 2, 0}, {0, -3, 0}, 0.0f, {0, -1}},      // straight below: as a straight shot
        {{1, -3, 0}, {1, -3, 0}, 0.0f, {0, -1}},     // from the ship's own place: straight down
        {{2, 0, 0}, {-1, 0, 0}, 270.0f, {-1, 0}},    // level with the ship: sideways, yet finite
        {{0, 0, 0}, {1, 1, 0}, 135.0f, {0.7071f, 0.7071f}},  // up at the ship, picture up too
    };
    for (const Case& k : cases) {
        FireFixture f;
        f.c->player->transform().SetPosition(k.ship);
        Enemyshoot1& fire = f.Enemy(k.enemy);
        fire.Setup(false, false, 0.0f, 0.0f, 1.0f, -5.0f, true, 0.0f);
        // Fired by hand and read before any clock step, so bulletInstant is this very shot with
        // its launch values.
        fire.Fire();
        MoveInLine& shot = *fire.bulletInstant;
        const float speed = std::hypot(shot.speedx, shot.speedy);
        EXPECT_NEAR(speed, 5.0f, 1e-3f);
        EXPECT_NEAR(shot.speedx / speed, k.direction.x, 1e-3f) << k.enemy.x;
        EXPECT_NEAR(shot.speedy / speed, k.direction.y, 1e-3f) << k.enemy.x;
        const float turn = shot.transform().GetChild(0)->localEulerAngles().z;
        // Adding 360 before the remainder lets -90 and 270 count as the same turn.
        EXPECT_NEAR(std::fmod(turn + 360.0f, 360.0f), k.degrees, 0.1f) << k.enemy.x;
        // A level shot has no vertical speed, so a lifetime found by dividing a height by that
        // speed would not be finite.
        EXPECT_TRUE(std::isfinite(shot.afterTime->OldTimeToLive)) << k.enemy.x;
    }
}

// Kind 1 takes the homing volley and kind 2 the n-way one. Both run on an enemy whose previous
// life was armed for single shots, and Setup is not called again, so anything left over from that
// life would show up as extra bullets.
TEST(EnemyFire, VolleysAfterASingleShotLifeFireNoSingleShots) {
    for (int kind : {1, 2}) {
        FireFixture f;
        Enemyshoot1& first = f.Enemy(Vector3(0.0f, 1.0f, 0.0f));
        first.Setup(true, true, 0.5f, 0.0f, 0.5f, -4.0f, false, 0.0f);
        // Its life ends and the pool hands it out again.
        first.gameObject().SetActive(false);
        first.gameObject().SetActive(true);
        Enemyshoot1& fire = first;
        if (kind == 1) fire.Duoi(3, 2.0f, 0.0f, 4.0f, 1.0f);
        else fire.nhieutia(5, 2.0f, 3, 1.0f);
        const int before = f.Bullets(fire);
        f.w.StepSeconds(0.3);
        EXPECT_EQ(f.Bullets(fire), before) << kind;
        ShotController* volley = kind == 1 ? fire.Danduoi.get() : fire.DanNhieutia.get();
        ASSERT_TRUE(volley);
        EXPECT_TRUE(volley->shooting()) << kind << ": the volley starts after 0.2 s";
        EXPECT_TRUE((kind == 1 ? fire.HomingVolley() : fire.NwayVolley())->activeSelf());
    }
}

// The component is added to an empty object, so it has none of the volley objects a prefab brings.
// Both calls must return without setting their flags.
TEST(EnemyFire, AnEnemyWithoutVolleyObjectsIgnoresThem) {
    FireFixture f;
    GameObject& bare = f.w.Create("bare");
    auto& fire = bare.AddComponent<Enemyshoot1>();
    fire.Duoi(3, 2.0f, 0.0f, 4.0f, 1.0f);
    fire.nhieutia(3, 2.0f, 3, 1.0f);
    EXPECT_FALSE(fire.isDuoi || fire.isNhieutia);
}

// The picture is chosen before each volley call because the volley takes over the current choice.
// Index 42 falls back to the first entry, and a later valid index works normally, so a bad one
// does no lasting harm.
TEST(EnemyFire, ABulletPictureOutsideTheTableIsLoggedAndPictureZeroUsed) {
    FireFixture f;
    Enemyshoot1& fire = f.Enemy(Vector3(0.0f, 1.0f, 0.0f));
    fire.SetSpriteBullet(42);
    fire.Duoi(3, 2.0f, 0.0f, 4.0f, 1.0f);
    EXPECT_TRUE(f.w.LogContains("bullet picture 42 is not among the"));
    EXPECT_EQ(fire.homingShot->bulletSprite, f.c->SpriteAllBulletEnemy.front());
    fire.SetSpriteBullet(2);
    fire.nhieutia(3, 2.0f, 3, 1.0f);
    EXPECT_EQ(fire.nwayShot->bulletSprite, f.c->SpriteAllBulletEnemy[2]);
}
