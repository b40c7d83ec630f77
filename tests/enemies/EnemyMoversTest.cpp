/*
 * Drives four enemy behaviours on simulated time: a dive triggered by a hit, a homing bullet, the
 * boss's entrance with its sway, and the boss's gun. Most tests set the component's fields first
 * and only then activate its object or let the clock run, since activation is what starts the
 * movement. Results are read as positions, collider state, tween counts and pool counts at moments
 * chosen just before and just after an expected change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FormationFixture.h"
#include "enemies/BOSS.h"
#include "enemies/BOSSSHOT.h"
#include "enemies/FindAndFly2.h"
#include "enemies/FindAndKillPlayer.h"
#include "foundation/ObjectPool.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using testing_support::FormationFixture;

namespace {
// Compares x and y only; a difference in depth is ignored.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps;
}
}  // namespace

// Timeline in seconds: hit at 0.5, still home at 1.9, more than one unit below home at 2.55, back
// by 4.15 and still there at 6.15. The early hit is remembered through the 2 s start delay, then
// used up by a single dive.
TEST(EnemyDive, AHitBeforeTheStartDelayDivesOnceItEndsAndComesBack) {
    FormationFixture<> f;
    f.Members({1});
    Transform& m = *f.group(0).GetChild(0);
    m.SetPosition(Vector3(1.0f, 2.0f, 0.0f));
    const Vector3 home = m.position();
    auto& dive = m.gameObject().AddComponent<FindAndFly2>();
    // Vacham reaches the dive through this link; without it the hit would set no request.
    m.gameObject().GetComponent<Done_DestroyByContact>()->fly2 = &dive;
    dive.SetUp(2, 1.0f, 0.0f, 2.0f);
    f.w.StepSeconds(0.5);
    m.gameObject().GetComponent<Done_DestroyByContact>()->Vacham(0.0f);  // a hit sets the request
    EXPECT_TRUE(dive.t);
    f.w.StepSeconds(1.4);
    EXPECT_TRUE(Near(m.position(), home)) << "nothing before the start delay";
    f.w.StepSeconds(0.65);
    EXPECT_LT(m.position().y, home.y - 1.0f) << "diving at the ship";
    f.w.StepSeconds(1.6);
    EXPECT_TRUE(Near(m.position(), home, 0.01f)) << "and back";
    f.w.StepSeconds(2.0);
    EXPECT_TRUE(Near(m.position(), home, 0.01f)) << "once per hit";
}

TEST(EnemyDive, AnUnknownMoveKindKeepsTheOneItHad) {
    FormationFixture<> f;
    auto& dive = f.w.Create("m").AddComponent<FindAndFly2>();
    dive.SetUp(1, 2.0f, 0.5f, 1.0f);
    // Kinds 4 and 0 leave the flags set by kind 1 alone, yet the new spacing of 3 is still taken
    // over. Only the kind is ignored, not the whole call.
    for (int kind : {4, 0}) {
        dive.SetUp(kind, 3.0f, 0.0f, 2.0f);
        EXPECT_TRUE(dive.isfindEndless && !dive.isup) << kind;
        EXPECT_FLOAT_EQ(dive.timespace, 3.0f);
    }
    dive.SetUp(3, 3.0f, 0.0f, 2.0f);
    EXPECT_TRUE(!dive.isfindEndless && dive.isup);
}

TEST(HomingEnemyBullet, TurnsOnlyTowardsAShipOffItsHeading) {
    struct Case {
        Vector3 ship;
        bool shipShown;
        bool turns;
    };
    // The bullet flies upwards at 2.5, so a ship at (0, 3) is dead ahead and needs no turn, while
    // one at (2, 1) does. A hidden ship at that same place must not be chased.
    for (const Case k : {Case{{0, 3, 0}, true, false}, Case{{2, 1, 0}, true, true}, Case{{2, 1, 0}, false, false}}) {
        FormationFixture<> f;
        f.c->player->transform().SetPosition(k.ship);
        f.c->player->SetActive(k.shipShown);
        GameObject& bullet = f.w.Create("homing");
        // Kept inactive while it is assembled, so the homing component wakes with its collider and
        // body already in place.
        bullet.SetActive(false);
        bullet.AddComponent<CircleCollider2D>().SetRadius(0.1f);
        auto& body = bullet.AddComponent<Rigidbody2D>();
        body.SetGravityScale(0.0f);
        bullet.AddComponent<FindAndKillPlayer>();
        bullet.SetActive(true);
        f.w.Step();
        EXPECT_EQ(std::fabs(body.angularVelocity()) > 1.0f, k.turns) << k.ship.x << " " << k.shipShown;
        if (k.shipShown) {
            EXPECT_NEAR(body.velocity().y, 2.5f, 0.05f);
        }
    }
}

// With timerun1 at 2 the boss drops from y 7 to 3 in about 1 s, then sways: x is -2 at 2 s and 2
// at 4 s, one full crossing in 2 s. The collider comes on only once the drop is over.
TEST(BossEntrance, BringsTheBossDownArmsItAndSwaysOnItsId) {
    FormationFixture<BOSS> f;
    f.Members({1});
    GameObject& boss = f.group(0).GetChild(0)->gameObject();
    f.kind->timerun1 = 2.0f;
    f.kind->y = 3.0f;
    f.formationObject->SetActive(true);
    auto* collider = boss.GetComponent<Collider2D>();
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(Near(boss.transform().position(), Vector3(0.0f, 7.0f, 0.0f)));
    f.w.StepSeconds(0.9);
    EXPECT_FALSE(collider->enabled()) << "not hittable on its way in";
    f.w.StepSeconds(0.15);
    EXPECT_TRUE(collider->enabled());
    EXPECT_NEAR(boss.transform().position().y, 3.0f, 0.01f);
    EXPECT_NEAR(boss.transform().position().x, 0.0f, 0.15f);
    f.w.StepSeconds(0.95);
    EXPECT_NEAR(boss.transform().position().x, -2.0f, 0.15f);
    f.w.StepSeconds(2.0);
    EXPECT_NEAR(boss.transform().position().x, 2.0f, 0.15f);
    EXPECT_NEAR(boss.transform().position().y, 3.0f, 0.01f);
    // Pause returns how many tweens carry the id, so 1 proves that a single sway is running under
    // it.
    EXPECT_EQ(Tweens::Pause(BOSS::kSwayId), 1);
    f.formationObject->SetActive(false);
    EXPECT_EQ(Tweens::Play(BOSS::kSwayId), 0) << "the sway ends with the entrance";
}

TEST(BossEntrance, DoesNothingForAnEmptyOrCrowdedGroup) {
    for (int members : {0, 3}) {
        FormationFixture<BOSS> f;
        f.Members({members});
        const Vector3 at = f.group(0).position();
        f.kind->timerun1 = 2.0f;
        f.formationObject->SetActive(true);
        // Longer than the 1 s drop, so an entrance started by mistake would already have moved the
        // members.
        f.w.StepSeconds(1.5);
        for (int i = 0; i < members; ++i) {
            EXPECT_TRUE(Near(f.group(0).GetChild(i)->position(), at)) << members;
            EXPECT_TRUE(f.group(0).GetChild(i)->gameObject().GetComponent<Collider2D>()->enabled());
        }
        EXPECT_EQ(Tweens::Pause(BOSS::kSwayId), 0);
    }
}

TEST(BossGun, FiresPooledShotsOnlyWhileActive) {
    FormationFixture<> f;
    GameObject& shot = f.w.Create("boss shot");
    shot.SetActive(false);
    ObjectPool::CreatePool(&shot, 4);
    GameObject& gunObject = f.w.Create("gun");
    auto& gun = gunObject.AddComponent<BOSSSHOT>();
    gun.shot[0] = &shot;
    gun.k = 1;
    // Equal bounds remove the randomness: shots come at 0.5 and 1.0 s, giving 2 at 1.1 s. A
    // further second would add more if the inactive gun kept firing.
    gun.min = gun.max = 0.5f;
    f.w.StepSeconds(1.1);
    EXPECT_EQ(ObjectPool::CountSpawned(&shot), 2);
    gunObject.SetActive(false);
    f.w.StepSeconds(1.0);
    EXPECT_EQ(ObjectPool::CountSpawned(&shot), 2);
}
