/*
 * Drives the static ObjectPool calls against a small test world and checks which copy comes out,
 * where it hangs in the tree and whether it is active. Most tests start from a fixture that
 * registers one "Bullet" template through the pool's startup list, then follow copies from the
 * idle queue to the spawned set and back. The idle queue is first in, first out, so the tests
 * snapshot it before spawning and compare pointers afterwards. A static creation counter shows
 * when a copy's hooks first run, which happens on activation and not on cloning.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "foundation/ObjectPool.h"
#include "platform/core/World.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Counts its creations, so a test sees when a copy's hooks first run.
class Marker : public Behaviour<Marker> {
public:
    // Static, so it outlives each test's world and has to be set back to zero before a template is
    // built.
    static inline int created = 0;
    void OnCreate() override { ++created; }
};

struct PoolFixture {
    TestWorld w;
    ObjectPool* pool = nullptr;
    GameObject* bullet = nullptr;

    explicit PoolFixture(int size) {
        // Reset ahead of the template: adding Marker to the active bullet runs OnCreate at once,
        // so each fixture starts with a count of 1.
        Marker::created = 0;
        bullet = &w.Create("Bullet");
        bullet->AddComponent<Marker>();
        GameObject& holder = w.Create("ObjectPool");
        // The holder stays inactive while the pool is added and filled. Its creation then runs at
        // SetActive(true), when startupPools already names the template; on an active holder it
        // would run against an empty list.
        holder.SetActive(false);
        pool = &holder.AddComponent<ObjectPool>();
        pool->startupPools.push_back({size, bullet});
        holder.SetActive(true);
    }
};

}  // namespace

TEST(ObjectPool, CreatePoolMakesInactiveCopiesAndRestoresTheTemplate) {
    PoolFixture f(3);
    EXPECT_TRUE(f.bullet->activeSelf());
    // The three startup copies exist as soon as the holder is activated, with no frame stepped.
    EXPECT_EQ(ObjectPool::CountPooled(f.bullet), 3);
    for (GameObject* copy : ObjectPool::GetPooled(f.bullet)) {
        EXPECT_FALSE(copy->activeSelf());
        // Idle copies are parked under the pool's own transform, which keeps them out of the
        // scene's other branches.
        EXPECT_EQ(copy->transform().parent(), &f.pool->transform());
        EXPECT_EQ(copy->name(), "Bullet(Clone)");
    }
    EXPECT_EQ(Marker::created, 1);  // only the template has run its creation

    // A second CreatePool is not a way to enlarge a pool: the count stays 3, not 5. Stock is the
    // call that tops one up.
    ObjectPool::CreatePool(f.bullet, 5);  // already pooled: nothing
    EXPECT_EQ(ObjectPool::CountPooled(f.bullet), 3);
}

TEST(ObjectPool, SpawnTakesTheOldestIdleCopyAndRecycleReturnsIt) {
    PoolFixture f(2);
    // A copy of the idle list in queue order, taken first because Spawn and Recycle change the
    // pool's own list.
    std::vector<GameObject*> idle = ObjectPool::GetPooled(f.bullet);
    GameObject& parent = f.w.Create("Parent");

    GameObject* a = ObjectPool::Spawn(f.bullet, &parent.transform(), Vector3(1, 2, 3));
    EXPECT_EQ(a, idle[0]);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &parent.transform());
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(ObjectPool::IsSpawned(a));
    EXPECT_EQ(ObjectPool::CountSpawned(f.bullet), 1);

    // Recycling undoes both effects of the spawn: the copy is switched off and moved from the
    // caller's parent back under the pool.
    ObjectPool::Recycle(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &f.pool->transform());
    EXPECT_EQ(ObjectPool::GetPooled(f.bullet).back(), a);  // back of the line
    // The queue was [copy 1, copy 0] after the recycle, so copy 1 is next although copy 0 was used
    // last.
    EXPECT_EQ(ObjectPool::Spawn(f.bullet), idle[1]);
}

TEST(ObjectPool, StockCountsCopiesOutAndAddsIdleOnesBehindTheOldOnes) {
    PoolFixture f(2);
    std::vector<GameObject*> idle = ObjectPool::GetPooled(f.bullet);
    GameObject* out = ObjectPool::Spawn(f.bullet);
    ObjectPool::Stock(f.bullet, 2);  // one out, one idle: held already
    EXPECT_EQ(ObjectPool::CountPooled(f.bullet), 1);
    // Stock takes a total, not an amount to add. With one copy out and one idle, a target of 4
    // makes two more, so three are idle.
    ObjectPool::Stock(f.bullet, 4);
    EXPECT_EQ(ObjectPool::CountPooled(f.bullet), 3);
    EXPECT_EQ(ObjectPool::CountSpawned(f.bullet), 1);
    EXPECT_EQ(Marker::created, 2);  // the template and the copy out: stocked ones are inactive
    EXPECT_EQ(ObjectPool::Spawn(f.bullet), idle[1]);  // the old idle copy still goes first
    // A copy that is still out must not be handed out a second time.
    EXPECT_NE(ObjectPool::Spawn(f.bullet), out);

    GameObject& loose = f.w.Create("Loose");
    ObjectPool::Stock(&loose, 3);  // no pool: none made
    EXPECT_EQ(ObjectPool::CountPooled(&loose), 0);
}

TEST(ObjectPool, RecyclingTwiceDestroysAndTheNextSpawnSkipsTheDeadEntry) {
    PoolFixture f(2);
    std::vector<GameObject*> idle = ObjectPool::GetPooled(f.bullet);
    // Held through Ref because the object is destroyed below; a Ref then tests false, while a raw
    // pointer would give no sign of it.
    Ref<GameObject> first(ObjectPool::Spawn(f.bullet));
    ObjectPool::Recycle(first.get());
    // The copy has left the spawned set, so this call treats it like an object the pool does not
    // know and destroys it. Its entry stays in the idle queue, now dead.
    ObjectPool::Recycle(first.get());  // not out any more
    EXPECT_FALSE(first);
    EXPECT_TRUE(f.w.LogContains("DestroyBullet(Clone) (GameObject)"));

    // idle: [copy 1, dead copy 0]; then a new copy once both are gone.
    EXPECT_EQ(ObjectPool::Spawn(f.bullet), idle[1]);
    // Only the dead entry is left in the queue. Spawn passes over it, finds nothing usable and
    // clones the template again.
    GameObject* made = ObjectPool::Spawn(f.bullet);
    EXPECT_NE(made, idle[0]);
    EXPECT_NE(made, idle[1]);
    EXPECT_TRUE(ObjectPool::IsSpawned(made));
    // A new copy keeps the template's active state and still goes back to the pool.
    EXPECT_TRUE(made->activeSelf());
    ObjectPool::Recycle(made);
    // Just the new copy is counted: copy 1 is still out, and the dead entry was dropped by the
    // spawn that skipped it.
    EXPECT_EQ(ObjectPool::CountPooled(f.bullet), 1);
}

TEST(ObjectPool, TreeBuildingSpawnLeavesTheCopyInactiveAtZeroWithUnitScale) {
    PoolFixture f(1);
    GameObject* idle = ObjectPool::GetPooled(f.bullet)[0];
    // The idle copy gets a position, scale and rotation of its own, so the checks below prove that
    // Spawn resets them and does not merely find defaults.
    idle->transform().SetLocalPosition(Vector3(4, 5, 6));
    idle->transform().SetLocalScale(Vector3(2, 2, 2));
    idle->transform().SetLocalEulerAngles(Vector3(0, 0, 45));
    GameObject& wave = f.w.Create("Wave");

    // The overload with a bool leaves activation to the caller, so a whole tree can be put
    // together before any hooks run. A false here and a true in a later test both return an
    // inactive copy.
    GameObject* copy = ObjectPool::Spawn(f.bullet, &wave.transform(), false);
    EXPECT_EQ(copy, idle);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &wave.transform());
    EXPECT_EQ(copy->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(copy->transform().localRotation(), Quaternion::identity());
    EXPECT_EQ(copy->transform().localScale(), Vector3::one());
    // Still only the template: the copy was never activated, so its OnCreate has not run.
    EXPECT_EQ(Marker::created, 1);
}

TEST(ObjectPool, UnpooledTemplatesMakePlainObjectsThatRecycleDestroys) {
    PoolFixture f(1);
    GameObject& other = f.w.Create("Egg");
    GameObject* a = ObjectPool::Spawn(&other, Vector3(1, 0, 0));
    GameObject* b = ObjectPool::Spawn(&other, Vector3(2, 0, 0));
    EXPECT_NE(a, b);
    // A template without a pool still yields a clone, but the clone is not tracked as spawned.
    // That is why Recycle destroys it below instead of parking it.
    EXPECT_FALSE(ObjectPool::IsSpawned(a));
    Ref<GameObject> ra(a);
    ObjectPool::Recycle(a);
    EXPECT_FALSE(ra);
    EXPECT_TRUE(f.w.LogContains("DestroyEgg(Clone) (GameObject)"));
    ObjectPool::Recycle(static_cast<GameObject*>(nullptr));  // ignored
}

TEST(ObjectPool, RecycleAllReturnsEveryCopyOfEveryTemplate) {
    // Size 0 registers the template with no idle copies, so each bullet spawned below is made on
    // demand and tracked all the same.
    PoolFixture f(0);
    GameObject& rock = f.w.Create("Rock");
    ObjectPool::CreatePool(&rock);
    GameObject& parent = f.w.Create("Parent");
    std::vector<GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(ObjectPool::Spawn(f.bullet, &parent.transform()));
    for (int i = 0; i < 2; ++i) out.push_back(ObjectPool::Spawn(&rock, &parent.transform()));
    // Leaves a dead entry among the spawned bullets, which RecycleAll has to pass over without
    // putting it in the idle queue.
    Destroy(out[0]);  // gone by other means: dropped quietly

    ObjectPool::RecycleAll();
    EXPECT_EQ(ObjectPool::CountSpawned(f.bullet), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(&rock), 0);
    // Three bullets less the destroyed one, plus two rocks: 2 + 2 = 4.
    EXPECT_EQ(ObjectPool::CountAllPooled(), 4);
    // Starts at 1 because out[0] is destroyed and must not be read.
    for (size_t i = 1; i < out.size(); ++i) {
        EXPECT_FALSE(out[i]->activeSelf());
        EXPECT_EQ(out[i]->transform().parent(), &f.pool->transform());
    }

    ObjectPool::Spawn(&rock);
    // One rock is out and one is idle at this point. The call empties the rock pool and leaves the
    // two idle bullets alone.
    ObjectPool::DestroyAll(&rock);
    EXPECT_EQ(ObjectPool::CountPooled(&rock), 0);
    EXPECT_EQ(ObjectPool::CountPooled(f.bullet), 2);
}

TEST(ObjectPool, ComponentFormsAndTheAccessorThatMakesAPool) {
    TestWorld w;
    GameObject& bullet = w.Create("Bullet");
    Marker& marker = bullet.AddComponent<Marker>();
    ObjectPool::CreatePool(&bullet, 1);  // no pool in the scene: one is made
    EXPECT_NE(w->FindActiveObject("ObjectPool"), nullptr);
    // The component form clones the whole object and returns the matching component on the copy,
    // so callers need no lookup of their own.
    Marker* copy = ObjectPool::Spawn(&marker, Vector3(0, 1, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &marker);
    EXPECT_TRUE(ObjectPool::IsSpawned(&copy->gameObject()));
    ObjectPool::Recycle(copy);
    EXPECT_FALSE(copy->gameObject().activeSelf());
}

TEST(ObjectPool, CopiesBeyondTheStockOfAnInactiveTemplateComeOutActive) {
    PoolFixture f(1);
    // A plain clone would take over this inactive state. Spawn has to switch the copy on itself,
    // whether it comes from the stock, from growth or from a template without a pool.
    f.bullet->SetActive(false);
    GameObject& loose = f.w.Create("Rock");
    loose.SetActive(false);
    GameObject* first = ObjectPool::Spawn(f.bullet);
    GameObject* grown = ObjectPool::Spawn(f.bullet);
    GameObject* plain = ObjectPool::Spawn(&loose);
    for (GameObject* copy : {first, grown, plain}) EXPECT_TRUE(copy->activeSelf()) << copy->name();
    EXPECT_TRUE(ObjectPool::IsSpawned(grown));
    GameObject& parent = f.w.Create("Wave");
    EXPECT_FALSE(ObjectPool::Spawn(f.bullet, &parent.transform(), true)->activeSelf());  // tree building
}

// The order of a builder's steps cannot hand out stale copies: a template finished after its
// pool was registered, even with the pool already up, gives copies with the finished set-up.
TEST(ObjectPool, ATemplateFinishedAfterItsPoolGivesFinishedCopies) {
    // Stepping first puts the pool past its first frame, so the templates below are registered
    // with a pool that is already running.
    PoolFixture f(0);
    f.w.Step();
    GameObject& rock = f.w.Create("Rock");
    rock.SetActive(false);
    ObjectPool::CreatePool(&rock, 2);
    rock.AddComponent<Marker>();  // set up after the pool was made
    rock.SetTag("Finished");
    // Asking for the list is what makes the two copies, so they carry the component and tag added
    // after CreatePool. Copies cloned at registration would lack both.
    for (GameObject* copy : ObjectPool::GetPooled(&rock)) {
        EXPECT_EQ(copy->tag(), "Finished");
        EXPECT_TRUE(copy->GetComponent<Marker>());
    }

    GameObject& late = f.w.Create("Late");
    late.SetActive(false);
    ObjectPool::CreatePool(&late, 1);
    late.SetTag("Finished");
    f.w.Step();  // the pool's frame makes the copies that nobody asked for yet
    // Made copies are snapshots: a later change to the template does not reach the one cloned
    // during the step.
    late.SetTag("Changed later");
    ASSERT_EQ(ObjectPool::CountPooled(&late), 1);
    EXPECT_EQ(ObjectPool::GetPooled(&late)[0]->tag(), "Finished");
    GameObject* taken = ObjectPool::Spawn(&late);
    EXPECT_EQ(taken->tag(), "Finished");
}
