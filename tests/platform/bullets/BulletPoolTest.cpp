/*
 * Checks how pattern bullets are made, handed out, returned and freed, using BulletRig's gun,
 * controller and container. StartShotRoutine fires the shots, and the pool serves them from idle
 * bullets, from the BulletReserve or by making new ones. A bullet returns when it is released by
 * hand, when its time runs out or when it is switched off. Idle bullets can stay under the
 * container, so the tests use Live() and the pool's counts to tell them from flying ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BulletRig.h"
#include "platform/bullets/BulletReserve.h"
#include "platform/bullets/CircleShot.h"
#include "platform/bullets/LinearShot.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/DrawList.h"

using namespace platform;
using bullets_test::BulletRig;
using bullets_test::Health;
using testing_support::TestWorld;

TEST(BulletPool, BulletsAreTaggedCopiesOfTheTemplateUnderTheContainer) {
    TestWorld w;
    BulletRig rig(w);
    rig.Add<CircleShot>().bulletNum = 3;
    rig.controller->StartShotRoutine();
    auto live = rig.Live();
    ASSERT_EQ(live.size(), 3u);
    for (auto* b : live) {
        EXPECT_EQ(b->gameObject().tag(), "dandich");
        ASSERT_NE(b->GetComponent<Health>(), nullptr);
        // This test never sets hp, so the 7 has to come across with the template's component.
        EXPECT_EQ(b->GetComponent<Health>()->hp, 7);
        EXPECT_TRUE(b->gameObject().activeInHierarchy());
        EXPECT_EQ(b->sprite, "pattern_bullet");
    }
}

TEST(BulletPool, ReleasedBulletsGoBackAndAreReused) {
    TestWorld w;
    BulletRig rig(w);
    rig.Add<CircleShot>(0.5f).bulletNum = 4;
    rig.controller->StartShotRoutine();
    auto first = rig.Live();
    ASSERT_EQ(first.size(), 4u);
    // The battle controller's clean-up: release every child of the container by index,
    // idle ones included, twice over.
    for (int pass = 0; pass < 2; ++pass) {
        Transform& box = rig.container->transform();
        const int n = box.childCount();
        // The second pass meets only idle bullets. If releasing one twice were counted, the live
        // count would fall below 0 or the idle count rise above 4. The loop also needs the
        // children to stay at their index while they are released.
        for (int i = 0; i < n; ++i) PatternBullet::ReleaseToPool(box.GetChild(i)->gameObject());
    }
    EXPECT_EQ(rig.controller->pool().liveCount(), 0);
    EXPECT_EQ(rig.controller->pool().idleCount(), 4);
    EXPECT_FALSE(first[0]->gameObject().activeSelf());

    // The shot's 0.5 s delay passes and the looping controller fires its next volley of four.
    w.StepSeconds(0.5);
    auto second = rig.Live();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(rig.controller->pool().createdCount(), 4) << "nothing new was made";
    // The old pointers can still be compared because released bullets are switched off and kept,
    // not destroyed.
    for (auto* b : second) EXPECT_NE(std::find(first.begin(), first.end(), b), first.end());
    EXPECT_NEAR(second[0]->transform().position().magnitude(), 0.0f, 1e-4f) << "reset to the gun";
}

TEST(BulletPool, AutoReleaseAndOtherWaysBack) {
    TestWorld w;
    BulletRig rig(w);
    auto& s = rig.Add<CircleShot>();
    s.bulletNum = 2, s.useAutoRelease = true, s.autoReleaseTime = 0.5f;
    // Without looping no second volley can add to the live count while the release time is being
    // measured.
    rig.controller->loop = false;
    rig.controller->StartShotRoutine();
    // The two checks lie on either side of the 0.5 s release time, at 0.45 s and 0.55 s.
    w.StepSeconds(0.45);
    EXPECT_EQ(rig.controller->pool().liveCount(), 2);
    w.StepSeconds(0.1);
    EXPECT_EQ(rig.controller->pool().liveCount(), 0);

    // A health component on a child of the bullet hands back its parent; switching a bullet
    // off by hand returns it as well.
    s.useAutoRelease = false;
    rig.controller->StartShotRoutine();
    auto live = rig.Live();
    GameObject& part = w.Create("hitbox", &live[0]->transform());
    // The call gets the child, so the bullet has to be found by looking up through its parents.
    EXPECT_TRUE(PatternBullet::ReleaseToPool(part));
    live[1]->gameObject().SetActive(false);
    EXPECT_EQ(rig.controller->pool().liveCount(), 0);
    EXPECT_EQ(rig.controller->pool().idleCount(), 2);

    // An object that is no bullet, nor part of one, is turned down with false and a log line, and
    // nothing is released.
    EXPECT_FALSE(PatternBullet::ReleaseToPool(*rig.owner));
    EXPECT_TRUE(w.LogContains("\"gun\" is not a pattern bullet"));
}

TEST(BulletPool, BulletsOutliveTheirControllerAndAreFreedOnRelease) {
    TestWorld w;
    BulletRig rig(w);
    auto& s = rig.Add<CircleShot>(0.1f);
    s.bulletNum = 2;
    rig.controller->loop = false;
    rig.controller->StartShotRoutine();
    w.Step();
    EXPECT_EQ(w->Module<DrawList>().FindSprite("pattern_bullet").size(), 2u);
    rig.Live()[0]->Release();  // one idle, one in flight
    rig.owner->SetActive(false);
    w.Step();
    EXPECT_EQ(w->Module<DrawList>().FindSprite("pattern_bullet").size(), 1u)
        << "bullets of an inactive gun are still seen";
    Destroy(rig.owner);
    // Destruction has taken effect after this step, so the counts below no longer include what
    // went with the gun.
    w.Step();
    auto live = rig.Live();
    ASSERT_EQ(live.size(), 1u) << "the bullet in flight flies on; the idle one is freed";
    EXPECT_EQ(rig.container->transform().childCount(), 1);
    EXPECT_EQ(w->Module<DrawList>().FindSprite("pattern_bullet").size(), 1u) << "and draws itself";
    // The pool went with its controller, so there is nowhere to return to: this release frees the
    // bullet and leaves the container empty.
    live[0]->Release();
    w.Step();
    EXPECT_EQ(rig.container->transform().childCount(), 0);
}

TEST(BulletPool, OverlappingPassesOfALoopingListBorrowFromTheReserveMadeAtLoad) {
    TestWorld w;
    BulletRig rig(w);
    auto& s = rig.Add<CircleShot>(0.5f);
    // Bullets last 5 s but a volley comes every 0.5 s, so passes are bound to overlap.
    s.bulletNum = 3, s.useAutoRelease = true, s.autoReleaseTime = 5.0f;
    GameObject& holder = w.Create("holder");
    holder.SetActive(false);
    // Warming makes two passes ahead of time: three bullets for the controller's own pool and
    // three for the shared reserve, which is keyed by the template.
    rig.controller->WarmPool(holder.transform());
    BulletReserve& reserve = w->Module<BulletReserve>();
    const GameObject& tmpl = *rig.controller->bulletTemplate;
    BulletPool& pool = rig.controller->pool();
    ASSERT_EQ(pool.createdCount(), 3);
    ASSERT_EQ(reserve.idleCount(tmpl), 3) << "a pass more for a looping list";

    rig.controller->StartShotRoutine();
    w.StepSeconds(0.6);  // the second pass is out while the first still flies
    // At 0.6 s the volleys of 0 s and 0.5 s are both out: three bullets from the pool and three
    // borrowed, which leaves the reserve empty.
    EXPECT_EQ(rig.Live().size(), 6u);
    EXPECT_EQ(pool.createdCount(), 3) << "nothing made in battle";
    EXPECT_EQ(reserve.idleCount(tmpl), 0);

    // Firing stops first, so no new volley can take bullets while the counts are being checked.
    rig.controller->StopShotRoutine();
    Transform& box = rig.container->transform();
    const int n = box.childCount();
    for (int i = 0; i < n; ++i) PatternBullet::ReleaseToPool(box.GetChild(i)->gameObject());
    EXPECT_EQ(pool.liveCount(), 0);
    EXPECT_EQ(pool.idleCount(), 3) << "the pool keeps its own pass";
    EXPECT_EQ(reserve.idleCount(tmpl), 3) << "the rest went back for other controllers";
}

namespace {

// The ship's side of a bullet's contacts.
struct Hits : Behaviour<Hits> {
    // Both events go into one list, so the test can check their order as well as their number.
    std::vector<std::string> lines;
    void OnTriggerEnter(Collider2D& other) override { lines.push_back("enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider2D& other) override { lines.push_back("exit " + other.gameObject().name()); }
};

}  // namespace

// A bullet's hit circle flies with it: at its centre as one of the physics' swarm, off its
// centre as an ordinary collider; either way the ship hears it come and go, each time it is fired.
TEST(BulletPool, HitCirclesMeetTheShipAsTheirBulletsFly) {
    for (bool centred : {true, false}) {
        SCOPED_TRACE(centred ? "centred" : "off centre");
        TestWorld w;
        BulletRig rig(w);
        // The circle is added to the template before the first shot, so the bullets copied from it
        // carry one too.
        GameObject& hit = w.Create("Hit", &rig.controller->bulletTemplate->transform());
        hit.SetLayer(11);
        if (!centred) hit.transform().SetLocalPosition({0.05f, 0, 0});
        auto& circle = hit.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.1f);
        circle.SetTrigger(true);
        GameObject& ship = w.Create("ship");
        ship.transform().SetPosition({0, -2, 0});
        ship.AddComponent<CircleCollider2D>().SetRadius(0.3f);
        auto& heard = ship.AddComponent<Hits>();

        auto& line = rig.Add<LinearShot>(1.0f);
        // At 4 units a second towards a ship 2 units away, the circles (0.1 + 0.3) touch after
        // about 1.6 units, at 0.4 s, and part after 2.4 units, at 0.6 s. Release at 0.8 s comes
        // later, so the exit is caused by flight. It also comes before the next shot at 1 s, so
        // one bullet is enough.
        line.bulletNum = 1, line.bulletSpeed = 4.0f, line.angle = 180.0f;
        line.useAutoRelease = true, line.autoReleaseTime = 0.8f;
        rig.controller->StartShotRoutine();
        // A bullet fired at 2 s has covered only about 0.8 units by the end, too little to add
        // another "enter".
        w.StepSeconds(2.2);  // two bullets, one a second, each through the ship and gone

        EXPECT_EQ(heard.lines, (std::vector<std::string>{"enter Hit", "exit Hit", "enter Hit", "exit Hit"}));
        EXPECT_EQ(rig.controller->pool().createdCount(), 1) << "the second is the first again";
        // Passing true includes inactive objects, so the circle is found whether its bullet is
        // flying or idle.
        auto* flown = rig.container->transform().GetChild(0)->gameObject().GetComponentInChildren<CircleCollider2D>(true);
        // The heard lines are the same in both cases, so this is what shows that each took its own
        // route through the physics.
        EXPECT_EQ(flown->swarm(), centred);
    }
}
