/*
 * Tests swarm circles: triggers whose mover reports each new position to the physics itself, next
 * to ordinary colliders. Swarm() builds a member in a TestWorld, MoveTo() shifts it, and a step of
 * the world then turns overlaps into enter and exit lines, which the tests read back per object
 * with LinesOf(). Physics2D queries are checked against the same moved positions. The last test
 * takes circles that ask for the swarm but carry an offset or a body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "PhysicsTestKit.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

// Layer numbers, not masks: objects and IgnoreLayerCollision take them as they are, while a query
// needs the bit, so kOther becomes 1u << 9.
constexpr int kSwarm = 11, kShip = 0, kOther = 9;

// A swarm trigger at `x`, 0 whose mover is the test: each move goes to the transform and the
// physics, as a pattern bullet does.
struct Member {
    // Non-owning pointers into the test's world: a Member is usable only while that world lives
    // and the object is not destroyed.
    GameObject* go;
    CircleCollider2D* circle;
    void MoveTo(Vector2 p) const {
        go->transform().SetPosition(p);
        circle->SwarmMoved(p);
    }
};

// The ball is made without a body, since a circle with one stays an ordinary collider even after
// SetSwarm(true).
Member Swarm(TestWorld& tw, const std::string& name, float x, float radius = 0.5f) {
    GameObject& go = Ball(tw, name, x, Body::None, kSwarm, true, radius);
    auto* circle = go.GetComponent<CircleCollider2D>();
    circle->SetSwarm(true);
    return {&go, circle};
}

// Sorted, so a comparison does not depend on the order in which a query found the colliders.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->gameObject().name());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(Swarm2D, MembersEnterAndExitWhatTheyMeetOnceWhateverItsBody) {
    constexpr Body kKinds[] = {Body::None, Body::Kinematic, Body::Dynamic};
    for (Body body : kKinds) {
        for (bool shipTrigger : {true, false}) {
            SCOPED_TRACE(std::string("ship with ") + Name(body) + (shipTrigger ? ", trigger" : ", solid"));
            TestWorld tw;
            GameObject& ship = Ball(tw, "ship", 0, body, kShip, shipTrigger);
            Member bullet = Swarm(tw, "bullet", -3);
            // Made on the same spot as bullet, so the two overlap in the first step and would
            // record lines if members met.
            Member twin = Swarm(tw, "twin", -3);  // members never meet one another
            tw.StepSeconds(0.1);
            EXPECT_TRUE(LinesOf(ship).empty());

            bullet.MoveTo({-0.8f, 0});  // 0.8 apart, radii 0.5 each
            tw.StepSeconds(0.1);
            bullet.MoveTo({-0.6f, 0});  // still inside: no second enter
            tw.StepSeconds(0.1);
            bullet.MoveTo({3, 0});
            tw.StepSeconds(0.1);

            EXPECT_EQ(LinesOf(ship), (Lines{"ship enter bullet", "ship exit bullet"}));
            EXPECT_EQ(LinesOf(*bullet.go), (Lines{"bullet enter ship", "bullet exit ship"}));
            EXPECT_TRUE(LinesOf(*twin.go).empty());
        }
    }
}

TEST(Swarm2D, MembersMeetOnlyTheLayersTheMatrixAllowsAndAShipThatMovesOntoThem) {
    TestWorld tw;
    Physics2D::IgnoreLayerCollision(kSwarm, kOther);
    GameObject& ship = Ball(tw, "ship", 5, Body::Dynamic, kShip);
    GameObject& enemy = Ball(tw, "enemy", 0, Body::None, kOther, false);
    Member bullet = Swarm(tw, "bullet", 0);
    tw.StepSeconds(0.1);
    EXPECT_TRUE(LinesOf(enemy).empty()) << "an ignored layer is never met";

    // Only the ship's transform changes. At 0.5 apart, within the reach of 1, the enter has to be
    // found without a SwarmMoved call.
    ship.transform().SetPosition({0.5f, 0, 0});  // the ship comes to a bullet at rest
    tw.StepSeconds(0.1);
    EXPECT_EQ(LinesOf(*bullet.go), (Lines{"bullet enter ship"}));

    // Scaled up at its next build (a pool copy taken again), its circle grows with it.
    bullet.go->SetActive(false);
    bullet.go->transform().SetLocalScale({3, 3, 1});
    bullet.go->SetActive(true);
    // The centres are 1.9 apart; with the unscaled radius the reach would be only 0.5 + 0.5 = 1
    // and no enter would come.
    bullet.MoveTo({-1.4f, 0});  // 1.5 + 0.5 reach the ship at 0.5
    // Drops the enter recorded before the rescaling, so the line expected below can only be a new
    // one.
    LinesOf(*bullet.go).clear();
    tw.StepSeconds(0.1);
    EXPECT_EQ(LinesOf(*bullet.go), (Lines{"bullet enter ship"}));
}

TEST(Swarm2D, QueriesSeeMembersWhereTheirMoverPutThem) {
    TestWorld tw;
    Member near = Swarm(tw, "near", 0);
    Member far = Swarm(tw, "far", 0);
    Ball(tw, "wall", 8, Body::None, kShip, false);
    near.MoveTo({3, 0});
    far.MoveTo({6, 0});
    tw.Step();

    const uint32_t all = Physics2D::kAllLayers;
    // The line meets the near circle on its left side at 3 - 0.5 = 2.5, hence the normal of -1.
    RaycastHit2D hit = Physics2D::Linecast({0, 0}, {10, 0}, all);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {10, 0}, 1u << kOther)) << "not on the mask";
    // Starts inside the near circle, which spans 2.5 to 3.5, so the hit is at distance 0 and not
    // at the far edge.
    RaycastHit2D inside = Physics2D::Linecast({3.2f, 0}, {10, 0}, 1u << kSwarm);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider, near.circle);
    EXPECT_EQ(inside.distance, 0.0f);

    auto line = Physics2D::LinecastAll({0, 0}, {10, 0}, all);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0].collider, near.circle);
    EXPECT_EQ(line[1].collider, far.circle);
    EXPECT_NEAR(line[1].distance, 5.5f, 1e-4f);
    EXPECT_EQ(line[2].collider->gameObject().name(), "wall");

    // Two circles overlap here when their centres are less than 1.0 + 0.5 = 1.5 apart. From 4.4,
    // near is 1.4 away and far 1.6; from 4.6 it is the reverse. At 4.5 with radius 0.9 the reach
    // is 1.4, and both are 1.5 away.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4.4f, 0}, 1.0f, all)), (std::vector<std::string>{"near"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4.6f, 0}, 1.0f, all)), (std::vector<std::string>{"far"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({4.5f, 0}, 0.9f, all).empty());
    EXPECT_TRUE(near.circle->OverlapPoint({3.4f, 0}));
    EXPECT_FALSE(near.circle->OverlapPoint({0, 0})) << "where it was made, no longer";

    // No step follows, so switching a member off must take it out of the queries at once.
    near.go->SetActive(false);
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {10, 0}, all).collider, far.circle) << "gone when switched off";
}

// What cannot be a member is an ordinary collider, moved by its transform alone.
TEST(Swarm2D, AnOffsetOrARigidBodyKeepsTheOrdinaryCollider) {
    for (bool offset : {true, false}) {
        SCOPED_TRACE(offset ? "offset" : "rigid body");
        TestWorld tw;
        GameObject& ship = Ball(tw, "ship", 0, Body::None, kShip);
        GameObject& go = Ball(tw, "bullet", -5, offset ? Body::None : Body::Kinematic, kSwarm);
        auto& circle = *go.GetComponent<CircleCollider2D>();
        // The offset comes after this call and the body before it; in both orders the circle must
        // end up ordinary.
        circle.SetSwarm(true);
        if (offset) circle.SetOffset({0.1f, 0});
        tw.StepSeconds(0.1);
        go.transform().SetPosition({-0.5f, 0, 0});
        tw.StepSeconds(0.1);
        EXPECT_EQ(LinesOf(ship), (Lines{"ship enter bullet"}));
    }
}
