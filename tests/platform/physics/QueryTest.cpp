/*
 * Asks the 2D world what lies on a line, inside a circle or at a point, and compares the answers
 * with distances worked out by hand. Objects are placed first and queried afterwards; some tests
 * query without any step between, others step or sync first. Layer masks separate near misses from
 * filtered colliders. The last tests check outlines after size, offset and transform changes, and
 * outlines that cannot form a shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "PhysicsTestKit.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Sorts the names, so that comparisons do not depend on the order in which a query reports
// colliders.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

GameObject& Box(TestWorld& tw, const std::string& name, Vector2 at, Vector2 size, int layer = 0) {
    GameObject& go = tw.Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider2D>().SetSize(size);
    return go;
}

}  // namespace

TEST(Queries2D, LinecastHitsTheNearestColliderOnTheMask) {
    TestWorld tw;
    Ball(tw, "a", 2, Body::None, 8);
    Ball(tw, "b", 4, Body::Dynamic, 9);
    Ball(tw, "c", 6, Body::None, 8, false);

    RaycastHit2D hit = Physics2D::Linecast({0, 0}, {10, 0}, 1u << 9);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "b") << "a, nearer but on another layer, is passed";
    // The circle is centred at 4 with radius 0.5, so the line enters at 3.5. The fraction is that
    // distance over the line's length of 10.
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.35f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.rigidbody(), hit.collider->attachedRigidbody());

    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}, 1u << 8).collider->gameObject().name(), "a");
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}, 1u << 10));
    EXPECT_FALSE(Physics2D::Linecast({0, 1}, {10, 1}, Physics2D::kAllLayers)) << "passes above them all";

    auto all = Physics2D::LinecastAll({0, 0}, {10, 0}, 1u << 8);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "a");
    // Ball c is centred at 6, so its near side is at 5.5. One of the two hits is a trigger and the
    // other solid; the query reports both.
    EXPECT_NEAR(all[1].distance, 5.5f, 1e-4f);

    // A shot whose head is already inside its target still hits it.
    RaycastHit2D inside = Physics2D::Linecast({4.1f, 0}, {3.9f, 0}, 1u << 9);
    ASSERT_TRUE(inside);
    // Both ends lie within 3.5..4.5, so the line crosses no outline. The hit is reported at the
    // start point with distance 0.
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.point, Vector2(4.1f, 0));

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3.0f, 1u << 9)) << "too short";
    // The direction has length 2, yet the distance is still 3.5: it is measured in world units,
    // not in multiples of the direction.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {2, 0}, Mathf::Infinity, 1u << 9).distance, 3.5f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0})) << "a ray without direction hits nothing";
}

TEST(Queries2D, CastsSeeMovesOfTheLastFrame) {
    TestWorld tw;
    GameObject& target = Ball(tw, "t", 2, Body::None, 8);
    // Lets the collider settle at its first place, so that the checks below would notice a stale
    // position.
    tw.Step();
    target.transform().SetPosition({0, 5, 0});
    tw.Step();
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}, 1u << 8));
    EXPECT_TRUE(Physics2D::Linecast({0, 5}, {-1, 5}, 1u << 8));
    target.transform().SetPosition({3, 0, 0});
    // No step follows this move, so the sync is what makes the cast see it. The near side is then
    // at 3 - 0.5 = 2.5.
    Physics2D::SyncTransforms();
    EXPECT_NEAR(Physics2D::Linecast({0, 0}, {10, 0}, 1u << 8).distance, 2.5f, 1e-4f);
}

TEST(Queries2D, OverlapCircleAllReturnsExactlyTheCollidersWithinTheRadius) {
    TestWorld tw;
    // The centre distance less the radius of 0.5 decides: 0.99 is inside the query circle of 1,
    // and 1.01 for the next ball is outside.
    Ball(tw, "circle in", 1.49f, Body::None);
    Ball(tw, "circle out", -1.51f, Body::None);
    Box(tw, "box in", {0, 1.49f}, {1, 1});
    Box(tw, "box just out", {0, -1.505f}, {1, 1});  // 1.005 away: outside, whatever Box2D's skin says
    // The corner sits at (0.7, 0.7), about 0.99 away. For the next box it is (-0.72, -0.72), about
    // 1.02 away.
    Box(tw, "corner in", {1.2f, 1.2f}, {1, 1});     // nearest corner 0.99 away
    Box(tw, "corner out", {-1.22f, -1.22f}, {1, 1});  // nearest corner 1.02 away
    Ball(tw, "other layer", 0.2f, Body::None, 9);
    Ball(tw, "trigger", 0.5f, Body::Dynamic);

    std::vector<std::string> expected{"box in", "circle in", "corner in", "trigger"};
    // The inverted mask takes every layer but 9, which drops the ball at 0.2 although it covers
    // the centre.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.0f, ~(1u << 9))), expected);
    EXPECT_NE(Physics2D::OverlapCircle({0, 0}, 1.0f, ~(1u << 9)), nullptr);
    // An empty mask matches no layer.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.0f, 0u), nullptr);
    // A negative radius gives an empty result, even with a ball lying over the query point.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1.0f).empty());
}

TEST(Colliders2D, OutlinesFollowTheirSizeOffsetAndTransform) {
    TestWorld tw;
    auto& circle = tw.Create("circle").AddComponent<CircleCollider2D>();
    EXPECT_FALSE(circle.OverlapPoint({0.6f, 0}));
    circle.SetRadius(1);
    EXPECT_TRUE(circle.OverlapPoint({0.9f, 0}));
    // A circle stays a circle under uneven scale: 1 x 2.0 gives radius 2, so 1.9 is inside. With
    // the smaller scale the radius would be 0.5.
    circle.transform().SetLocalScale({0.5f, 2.0f, 1});  // the larger scale counts
    EXPECT_TRUE(circle.OverlapPoint({1.9f, 0}));

    auto& box = *Box(tw, "box", {10, 0}, {2, 1}).GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box.OverlapPoint({10.9f, 0}));
    EXPECT_FALSE(box.OverlapPoint({10, 0.6f}));
    // A quarter turn swaps the sides: the half width of 1 now points along y, so 0.9 is inside
    // where 0.6 was not.
    box.transform().SetEulerAngles({0, 0, 90});
    EXPECT_TRUE(box.OverlapPoint({10, 0.9f}));
    // Turned by 90 degrees, the offset (0, 3) becomes (-3, 0), which moves the centre from x = 10
    // to x = 7.
    box.SetOffset({0, 3});  // in the object's turned axes: three units to the left
    EXPECT_TRUE(box.OverlapPoint({7, 0}));
    EXPECT_FALSE(box.OverlapPoint({10, 0}));

    auto& ell = tw.Create("ell").AddComponent<PolygonCollider2D>();
    ell.transform().SetPosition({20, 0, 0});
    // The points are local to the object at x = 20. Box2D's polygon shape is convex, so this
    // outline cannot be a single one; both arms must be solid and the notch open.
    ell.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(ell.OverlapPoint({20.5f, 1.5f}));
    EXPECT_TRUE(ell.OverlapPoint({21.5f, 0.5f}));
    EXPECT_FALSE(ell.OverlapPoint({21.5f, 1.5f})) << "the notch of the L is empty";
}

TEST(Colliders2D, BrokenOutlinesAreReportedAndTouchNothing) {
    TestWorld tw;
    auto& poly = tw.Create("bad polygon").AddComponent<PolygonCollider2D>();
    // Two points enclose no area. The box below has no width and the edge a single point, so none
    // of the three can form a shape.
    poly.SetPoints({{0, 0}, {1, 1}});
    auto& flat = tw.Create("flat box").AddComponent<BoxCollider2D>();
    flat.SetSize({0, 1});
    auto& edge = tw.Create("dot").AddComponent<EdgeCollider2D>();
    edge.SetPoints({{0, 0}});
    tw.StepSeconds(0.1);
    EXPECT_TRUE(tw.LogContains("Polygon collider on 'bad polygon'"));
    EXPECT_TRUE(tw.LogContains("Box collider on 'flat box'"));
    EXPECT_TRUE(tw.LogContains("Edge collider on 'dot'"));
    // The circle covers the place where the three objects stand, so an empty result means that no
    // partial shape was left behind.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 2.0f).empty());
}
