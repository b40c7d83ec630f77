/*
 * Checks what Clone and CloneComponent carry over from a template: the object tree, component
 * fields, flags, placement, and handles between objects. Ship holds handles both into its own tree
 * and out of it, so the tests can tell a redirected handle from one that was kept.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/core/World.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct Gun : Behaviour<Gun> {
    int power = 3;
};

struct Ship : Behaviour<Ship> {
    Ref<Gun> gun;             // inside the template
    Ref<GameObject> target;   // outside it
    Ref<Transform> muzzle;    // inside, a transform
    // An ordinary field, so a copy starts with the template's count and its own OnCreate adds to
    // that.
    int created = 0;
    void OnCreate() override { ++created; }
    // Passes the handles to the visitor by reference, so that it can point them at other objects.
    void VisitRefs(RefVisitor& v) override {
        v(gun);
        v(target);
        v(muzzle);
    }
};

}  // namespace

TEST(Clone, RedirectsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    TestWorld tw;
    GameObject& outside = tw.Create("player");
    GameObject& tmpl = tw.Create("Ship");
    GameObject& gunObj = tw.Create("gun", &tmpl.transform());
    auto& gun = gunObj.AddComponent<Gun>();
    gun.power = 7;
    auto& ship = tmpl.AddComponent<Ship>();
    ship.gun = &gun;
    ship.target = &outside;
    ship.muzzle = &gunObj.transform();
    tmpl.SetLayer(8);
    tmpl.SetTag("Enemy");

    GameObject& copy = Clone(tmpl, Vector3(1, 2, 0), Quaternion::identity());
    EXPECT_EQ(copy.name(), "Ship(Clone)");
    // Only the root's name gets the suffix; children keep theirs.
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().name(), "gun");
    EXPECT_EQ(copy.layer(), 8);
    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 0));

    auto* copyShip = copy.GetComponent<Ship>();
    ASSERT_NE(copyShip, nullptr);
    // A handle that came out empty must stop the test here, as the lines below go through it.
    ASSERT_TRUE(copyShip->gun);
    EXPECT_NE(copyShip->gun.get(), &gun);
    EXPECT_EQ(&copyShip->gun->gameObject(), &copy.transform().GetChild(0)->gameObject());
    EXPECT_EQ(copyShip->gun->power, 7);
    EXPECT_EQ(copyShip->target.get(), &outside);
    EXPECT_EQ(copyShip->muzzle.get(), copy.transform().GetChild(0));
    EXPECT_EQ(copyShip->created, 2) << "the copied count plus its own OnCreate";
    EXPECT_EQ(ship.created, 1);
}

TEST(Clone, KeepsActiveFlagsAndParentsUnderTheGivenParent) {
    TestWorld tw;
    GameObject& holder = tw.Create("holder");
    holder.transform().SetPosition({10, 0, 0});
    GameObject& tmpl = tw.Create("t");
    GameObject& off = tw.Create("off", &tmpl.transform());
    off.SetActive(false);
    // The template has no parent, so for it local and world position are the same.
    tmpl.transform().SetLocalPosition({1, 0, 0});
    tmpl.SetActive(false);

    GameObject& copy = Clone(tmpl, &holder.transform());
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_FALSE(copy.transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    // The copy keeps the local position and not the world one: 10 from the holder plus 1 of its
    // own.
    EXPECT_EQ(copy.transform().position(), Vector3(11, 0, 0));
    EXPECT_EQ(holder.transform().childCount(), 1);
}

TEST(Clone, CloneComponentReturnsTheCopysCounterpart) {
    TestWorld tw;
    GameObject& tmpl = tw.Create("t");
    tmpl.AddComponent<Gun>();
    // With two components of one type, returning the first Gun found would give power 3 instead of
    // 9.
    auto& second = tmpl.AddComponent<Gun>();
    second.power = 9;
    Gun& copy = CloneComponent(second);
    EXPECT_NE(&copy, &second);
    EXPECT_EQ(copy.power, 9);
    EXPECT_EQ(copy.gameObject().name(), "t(Clone)");
}
