/*
 * Plays coins, a life pickup and the bomb in the battle scene and checks what they leave behind in
 * the game's counters, the object pools and the log. A coin is spawned from its template, given a
 * kind, and then either falls to the remover or meets the shielded ship, where two handlers may
 * hear the same touch. Counts taken beforehand are compared with those afterwards, so a double
 * credit or a double return shows up. The bomb tests place tiny dots at measured distances and
 * step the world past the blast.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShotFixture.h"
#include "battle/Done_DestroyByContact1.h"
#include "platform/audio/AudioSource.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/bullets/ShotController.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/AddForce.h"
#include "weapons/AtomBoom.h"
#include "weapons/DestroyAfterTime.h"
#include "weapons/battu.h"

using namespace platform;
using testing_support::ShotFixture;

namespace {

// Spawned copies can share the template's name, so the pool's own record tells them apart. A
// missing template throws, which ends the test with a message instead of a null dereference.
GameObject& CoinTemplate(ShotFixture& f) {
    for (auto& o : f.w->objects())
        if (o->name() == "DuiGa" && !ObjectPool::IsSpawned(o.get())) return *o;
    throw std::runtime_error("no coin template");
}

// The kind is set on the spawned copy, not on the template. The reference stays usable after the
// coin is collected, because a recycled copy is switched off and kept.
AddForce& Coin(ShotFixture& f, const Vector3& at, int kind) {
    GameObject& o = *ObjectPool::Spawn(&CoinTemplate(f), at, Quaternion::identity());
    auto& coin = *o.GetComponent<AddForce>();
    coin.SetAnh(kind);
    return coin;
}

// The ship low on the screen with its shield up: the ship's handler and the collector both
// hear what the shield touches.
void ShieldUp(ShotFixture& f) {
    f.c->player->transform().SetPosition(Vector3(0.0f, -3.0f, 0.0f));
    f.c->doneDestroyByContactPlayer->vodich();
    // The ship was moved by its transform, so the physics side is brought up to date before
    // anything is placed against it.
    Physics2D::SyncTransforms();
}

}  // namespace

TEST(Pickups, ACoinsKindSetsItsValuePictureAndSize) {
    ShotFixture f;
    const float size = Done_GameController::heSoTiLeManHinh * 0.66f;
    for (int kind = 0; kind < 3; ++kind) {
        AddForce& coin = Coin(f, Vector3(0, 3, 0), kind);
        // Kinds count from 0 and values from 1: kind 2 is worth 3 and shows "drumstick 3".
        EXPECT_EQ(coin.sotien, kind + 1);
        EXPECT_EQ(coin.myImage->sprite.name, "drumstick " + std::to_string(kind + 1));
        EXPECT_NEAR(coin.transform().localScale().x, size, 1e-5f);
        EXPECT_NEAR(coin.transform().localScale().z, size, 1e-5f);
    }
}

TEST(Pickups, ACoinPopsUpFallsAndReturnsToThePoolAtTheRemover) {
    ShotFixture f;
    AddForce& coin = Coin(f, Vector3(0, 3, 0), 0);
    GameObject& o = coin.gameObject();
    f.w.Step(3);
    const Vector2 v = coin.myRigibody->velocity();
    // At most 1000 x 1.5 over one step of a 20-unit mass, less what gravity takes since.
    EXPECT_LT(v.y, 1.5f + 1e-3f);
    // The sideways push may go either way, so only its size is bounded.
    EXPECT_LE(std::fabs(v.x), 0.8f + 1e-3f);
    // Stops as soon as the coin is switched off; the cap of 600 steps keeps a coin that misses the
    // remover from hanging the test.
    for (int i = 0; i < 60 * 10 && o.activeSelf(); ++i) f.w.Step();
    EXPECT_FALSE(o.activeSelf()) << "the coin never reached the remover";
    EXPECT_FALSE(ObjectPool::IsSpawned(&o));
    EXPECT_GE(ObjectPool::CountPooled(&CoinTemplate(f)), 1) << "the copy is idle in the pool, not destroyed";
    EXPECT_FALSE(f.w.LogContains("DestroyDuiGa"));
}

TEST(Pickups, WithTheShieldUpEachCoinCountsOnceAndStaysPooled) {
    struct Case {
        int kind;
        bool gem;
    };
    for (const Case k : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        // A new fixture per kind, so a sound still playing from the previous case can't satisfy
        // the checks below.
        ShotFixture f;
        ShieldUp(f);
        auto& contact = *f.c->doneDestroyByContactPlayer;
        ASSERT_NE(contact.battu->GetComponent<battu>(), nullptr);
        EXPECT_TRUE(contact.battu->GetComponent<battu>()->istrue);
        // Taken before the spawn: with n idle copies the spawn leaves n - 1 and one return
        // restores n, while a second return would give n + 1. This needs at least one idle copy at
        // the start, since an empty pool would make a new one and end at 1.
        const int idleBefore = ObjectPool::CountPooled(&CoinTemplate(f));
        // Spawned right on the ship, so the touch comes from the physics step and not from a
        // direct call.
        AddForce& coin = Coin(f, Vector3(0, -3, 0), k.kind);
        const int before = f.c->BonusCoin;
        f.w.Step(2);
        EXPECT_EQ(f.c->BonusCoin, before + k.kind + 1) << "kind " << k.kind;
        EXPECT_FALSE(coin.gameObject().activeSelf());
        EXPECT_EQ(ObjectPool::CountPooled(&CoinTemplate(f)), idleBefore) << "the copy went back, once";
        // Kind 1 alone plays the gem sound; kinds 0 and 2 play the eating sound, and the two
        // exclude each other.
        EXPECT_EQ(contact.Gem->isPlaying(), k.gem) << "kind " << k.kind;
        EXPECT_EQ(contact.eat->isPlaying(), !k.gem) << "kind " << k.kind;
    }
}

TEST(Pickups, ACoinHeardAgainAfterItsRecycleIsNotCreditedAgain) {
    // Both handlers told of the same coin twice, as when two colliders touch it in one step.
    ShotFixture f;
    ShieldUp(f);
    auto& ship = *f.c->doneDestroyByContactPlayer;
    auto& collector = *ship.battu->GetComponent<battu>();
    const int idle = ObjectPool::CountPooled(&CoinTemplate(f));
    // Far from the ship at (0, -3), and no step is run, so the three calls below are the only
    // source of credit.
    AddForce& coin = Coin(f, Vector3(3, 3, 0), 0);
    auto& circle = *coin.GetComponent<CircleCollider2D>();
    const int before = f.c->BonusCoin;
    ship.OnTriggerEnter(circle);
    collector.OnTriggerEnter(circle);
    ship.OnTriggerEnter(circle);
    // Three touches of a kind 0 coin add 1, not 3: the first call recycles it and the later ones
    // find it already collected.
    EXPECT_EQ(f.c->BonusCoin, before + 1);
    EXPECT_EQ(ObjectPool::CountPooled(&CoinTemplate(f)), idle) << "still pooled, not destroyed";
    EXPECT_FALSE(f.w.LogContains("DestroyDuiGa"));
}

TEST(Pickups, ALifeTouchedTwiceInOneStepCountsOnce) {
    ShotFixture f;
    ShieldUp(f);
    GameObject& prefab = f.w.Create("life pickup");
    prefab.SetTag("congmang");
    auto& circle = prefab.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.3f);
    circle.SetTrigger(true);
    // Switched off before pooling, so the prefab's own collider can't be touched; the spawned copy
    // is active.
    prefab.SetActive(false);
    ObjectPool::CreatePool(&prefab, 1);
    const int lives = f.c->mang;
    GameObject* life = ObjectPool::Spawn(&prefab, Vector3(0, -3, 0), Quaternion::identity());
    f.w.Step(2);
    EXPECT_EQ(f.c->mang, lives + 1);
    EXPECT_FALSE(life->activeSelf());
    // The pool began with one copy. A destroyed life would leave 0 and a double return 2.
    EXPECT_EQ(ObjectPool::CountPooled(&prefab), 1);
}

TEST(Pickups, TheCollectorKeepsToTheShip) {
    ShotFixture f;
    ShieldUp(f);
    f.c->player->transform().SetPosition(Vector3(1.5f, -2.0f, 0.0f));
    // One step is enough for the collector to catch up with the moved ship.
    f.w.Step();
    battu& collector = *f.c->doneDestroyByContactPlayer->battu->GetComponent<battu>();
    EXPECT_NEAR((collector.transform().position() - Vector3(1.5f, -2.0f, 0.0f)).magnitude(), 0.0f, 1e-4f);
    // Ends what vodich() began in ShieldUp, and the collector's flag drops with it.
    f.c->doneDestroyByContactPlayer->bat();
    EXPECT_FALSE(collector.istrue);
}

namespace {

// A dot on a layer, optionally with the enemy health or a lifetime.
GameObject& Dot(ShotFixture& f, const Vector3& at, int layer, bool health, bool lifetime) {
    GameObject& o = f.w.Create("dot");
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    auto& circle = o.AddComponent<CircleCollider2D>();
    // The radius is tiny so that the centre's distance decides whether a dot lies inside the
    // blast.
    circle.SetRadius(0.01f);
    circle.SetTrigger(true);
    // Enough health to outlive several blasts of 250, so the loss can be read off afterwards.
    if (health) o.AddComponent<Done_DestroyByContact>().currentHealth = 1000.0f;
    // Far longer than the tests run, so a bullet that disappears was removed by the blast and not
    // by its own age.
    if (lifetime) o.AddComponent<DestroyAfterTime>().OldTimeToLive = 30.0f;
    return o;
}

// Null once the bomb is gone, which is how the tests see that it has blasted.
GameObject* FindBomb(ShotFixture& f) { return f.w->FindActiveObject("AtomBoom(Clone)"); }

}  // namespace

TEST(Bomb, FliesToTheCentreAndBlastsWithinFiveUnits) {
    ShotFixture f;
    using scene::layers::kEnemy;
    using scene::layers::kEnemyBullet;
    using scene::layers::kPatternBullet;
    // The pair brackets the five-unit radius: 4.9 + 0.01 is still inside, 5.1 - 0.01 still
    // outside.
    auto* nearEnemy = Dot(f, Vector3(4.9f, 0, 0), kEnemy, true, false).GetComponent<Done_DestroyByContact>();
    auto* farEnemy = Dot(f, Vector3(0, -5.1f, 0), kEnemy, true, false).GetComponent<Done_DestroyByContact>();
    Dot(f, Vector3(1, 1, 0), kEnemy, false, false);  // nothing to hurt: skipped
    GameObject& bulletPrefab = Dot(f, Vector3(-2, 0, 0), kEnemyBullet, false, true);
    bulletPrefab.SetActive(false);
    ObjectPool::CreatePool(&bulletPrefab, 0);
    GameObject& bullet = *ObjectPool::Spawn(&bulletPrefab, Vector3(-2, 0, 0), Quaternion::identity());
    GameObject& farBullet = Dot(f, Vector3(-5.2f, 0, 0), kEnemyBullet, false, true);
    GameObject& bare = Dot(f, Vector3(0, 2, 0), kEnemyBullet, false, false);  // no lifetime: skipped

    // A bullet of the pattern library, its contact on a child.
    GameObject& gun = f.w.Create("pattern gun");
    auto& controller = gun.AddComponent<ShotController>();
    GameObject& shape = f.w.Create("pattern bullet");
    GameObject& hit = f.w.Create("hit", &shape.transform());
    // Layer, collider and contact sit on the child, while the PatternBullet that must return to
    // its pool belongs to the root. The blast has to get from one to the other.
    hit.SetLayer(kPatternBullet);
    hit.AddComponent<CircleCollider2D>().SetRadius(0.01f);
    hit.AddComponent<Done_DestroyByContact>().isUnibulet = true;
    shape.SetActive(false);
    PatternBullet& pattern = controller.pool().Take(controller, shape, nullptr, Vector3(0, -1, 0));

    f.c->DestroyByNewAtomBoom();
    GameObject* bomb = FindBomb(f);
    ASSERT_NE(bomb, nullptr);
    f.w.StepSeconds(1.0);
    EXPECT_NEAR(nearEnemy->currentHealth, 1000.0f, 1e-3f) << "nothing before the bomb arrives";
    // 2.1 s after the launch in total, just past the blast at two seconds.
    f.w.StepSeconds(1.1);
    EXPECT_EQ(FindBomb(f), nullptr) << "the bomb is gone after its blast";
    // One blast costs 250: 1000 - 250 = 750.
    EXPECT_NEAR(nearEnemy->currentHealth, 750.0f, 1e-3f);
    EXPECT_NEAR(farEnemy->currentHealth, 1000.0f, 1e-3f);
    EXPECT_FALSE(pattern.gameObject().activeSelf()) << "back in the library's pool";
    EXPECT_EQ(controller.pool().idleCount(), 1);
    EXPECT_TRUE(bare.activeSelf());
    // The pooled bullet goes through its lifetime component, which acts on a later frame than the
    // blast itself.
    f.w.Step(2);
    EXPECT_FALSE(bullet.activeInHierarchy()) << "an enemy bullet inside is gone the next frame";
    EXPECT_TRUE(farBullet.activeInHierarchy());
    EXPECT_NE(f.w->FindActiveObject("AtomBlast(Clone)"), nullptr) << "the blast effect shows";
    // The dots without health or lifetime must be passed over quietly, so an error in the log
    // fails the test too.
    for (const auto& line : f.w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(Bomb, TwoBombsEachBlastTwoSecondsAfterTheirOwnLaunch) {
    ShotFixture f;
    auto* enemy = Dot(f, Vector3(0, 0, 0), scene::layers::kEnemy, true, false).GetComponent<Done_DestroyByContact>();
    f.c->DestroyByNewAtomBoom();
    f.w.StepSeconds(1.0);
    f.c->DestroyByNewAtomBoom();
    // The launches are at 0 and 1.0 s, so at 2.1 s only the first has blasted (750). At 3.1 s the
    // second has as well (500), which shows that the later launch neither restarts nor replaces
    // the first.
    f.w.StepSeconds(1.1);
    EXPECT_NEAR(enemy->currentHealth, 750.0f, 1e-3f);
    f.w.StepSeconds(1.0);
    EXPECT_NEAR(enemy->currentHealth, 500.0f, 1e-3f);
}
