/*
 * Checks how transforms combine along a parent chain and what changes when an object gets a new
 * parent. Each test places objects in a fresh TestWorld with easy numbers, then compares world and
 * local values through ExpectNear. Reparenting is also checked for sibling order and for its
 * effect on activity.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/core/World.h"

using namespace platform;
using testing_support::TestWorld;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
    // Compares by component with a tolerance, since rotations leave small float residues.
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldPlacementComposesParentPositionRotationAndScale) {
    TestWorld tw;
    GameObject& p = tw.Create("p");
    p.transform().SetPosition({10, 0, 0});
    p.transform().SetLocalEulerAngles({0, 0, 90});
    p.transform().SetLocalScale({2, 2, 2});
    GameObject& c = tw.Create("c", &p.transform());
    c.transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1,0,0) becomes (2,0,0), turned by 90 degrees
    // (0,2,0), and moved (10,2,0).
    ExpectNear(c.transform().position(), {10, 2, 0});
    ExpectNear(c.transform().up(), {-1, 0, 0});
    ExpectNear(p.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    c.transform().SetPosition({0, 0, 0});
    // The same chain undone: (0,0,0) minus (10,0,0) is (-10,0,0), turned back (0,10,0), and halved
    // (0,5,0).
    ExpectNear(c.transform().localPosition(), {0, 5, 0});
}

TEST(Transform, SetParentKeepsWorldPlacementAndAppendsAtTheEnd) {
    TestWorld tw;
    GameObject& p = tw.Create("p");
    tw.Create("first", &p.transform());
    p.transform().SetPosition({5, 5, 0});
    GameObject& c = tw.Create("c");
    c.transform().SetPosition({1, 1, 0});
    c.transform().SetParent(&p.transform());
    ExpectNear(c.transform().position(), {1, 1, 0});
    // The world position is kept, so the local one is recomputed: (1,1,0) minus (5,5,0).
    ExpectNear(c.transform().localPosition(), {-4, -4, 0});
    EXPECT_EQ(c.transform().GetSiblingIndex(), 1);
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(p.transform().GetChild(0), &c.transform());
    EXPECT_EQ(p.transform().Find("first"), p.transform().GetChild(1));

    // With false the local position is kept instead, so (-4,-4,0) now counts as the world
    // position.
    c.transform().SetParent(nullptr, false);
    ExpectNear(c.transform().position(), {-4, -4, 0});
}

TEST(Transform, ParentingUnderAnInactiveObjectDeactivates) {
    struct Probe : Behaviour<Probe> {
        int off = 0;
        void OnDeactivate() override { ++off; }
    };
    TestWorld tw;
    GameObject& hidden = tw.Create("hidden");
    hidden.SetActive(false);
    GameObject& c = tw.Create("c");
    auto& probe = c.AddComponent<Probe>();
    c.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(c.activeInHierarchy());
    // Exactly one callback is due, although SetActive was never called on c itself.
    EXPECT_EQ(probe.off, 1);
}

TEST(Transform, RotateAroundAPointMovesAndTurns) {
    TestWorld tw;
    GameObject& go = tw.Create();
    go.transform().SetPosition({1, 0, 0});
    go.transform().RotateAround({0, 0, 0}, Vector3::forward(), 90);
    ExpectNear(go.transform().position(), {0, 1, 0});
    // The object turns along with its orbit, so its own z angle becomes 90 too.
    EXPECT_NEAR(go.transform().eulerAngles().z, 90.0f, 1e-3f);
}
