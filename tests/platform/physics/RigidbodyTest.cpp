/*
 * Checks how 2D bodies respond to forces, impulses, torque, gravity, sleep, teleports and material
 * changes. A test builds a body, acts on it through its component or its transform, steps the
 * world, and compares the motion with simple mechanics. Velocities set by an impulse are read
 * before stepping, while forces need a step to show. Position tolerances leave room for about one
 * fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/TestWorld.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "PhysicsTestKit.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Makes a dynamic body with a circle of radius 0.25. Gravity is off unless a scale is given, so
// motion comes from what the test applies.
Rigidbody2D& Body2D(TestWorld& tw, const char* name, Vector2 at, float gravityScale = 0.0f) {
    GameObject& go = tw.Create(name);
    go.transform().SetPosition(at);
    auto& rb = go.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(gravityScale);
    go.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    return rb;
}

// Pushes its body once on each activation, as a pooled coin does.
class PushOnActivate : public Behaviour<PushOnActivate> {
public:
    void OnActivate() override { GetComponent<Rigidbody2D>()->AddForce({0, 50}); }
};

// The height a falling ball reaches after its next bounce on the floor.
float NextApex(TestWorld& tw, Rigidbody2D& ball) {
    // The first loop waits until the ball moves upwards, the second follows it until it stops
    // rising. Both end after 300 steps, so a ball that never bounces cannot hang the test.
    for (int i = 0; i < 300 && ball.velocity().y <= 0.0f; ++i) tw.Step();
    float apex = ball.position().y;
    for (int i = 0; i < 300 && ball.velocity().y > 0.0f; ++i) {
        tw.Step();
        apex = std::max(apex, ball.position().y);
    }
    return apex;
}

// The highest either ball gets over the given time.
float Highest(TestWorld& tw, Rigidbody2D& a, Rigidbody2D& b, double seconds) {
    float top = -Mathf::Infinity;
    // Counts time in sixtieths of a second, one world step apiece, so 1.0 comes to about 60 steps.
    // Both balls are watched in the same steps.
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
        tw.Step();
        top = std::max({top, a.position().y, b.position().y});
    }
    return top;
}

}  // namespace

TEST(Rigidbody2D, RelativeImpulseMovesAlongTheBodysOwnAxis) {
    for (float degrees : {0.0f, 90.0f, 30.0f, -135.0f}) {
        SCOPED_TRACE(degrees);
        TestWorld tw;
        Rigidbody2D& rb = Body2D(tw, "thrown", {1, 1});
        rb.transform().SetEulerAngles({0, 0, degrees});
        rb.SetMass(2);
        // An impulse of 2 on mass 2 gives speed 1 along the body's own x axis; at 30 degrees that
        // is about (0.87, 0.5). The turn was made through the transform just before, and no step
        // comes between.
        rb.AddRelativeForce({2, 0}, ForceMode2D::Impulse);
        Vector2 axis(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
        EXPECT_NEAR(rb.velocity().x, axis.x, 1e-4f);
        EXPECT_NEAR(rb.velocity().y, axis.y, 1e-4f);
        tw.StepSeconds(0.5);
        Vector2 moved = Vector2(rb.transform().position()) - Vector2(1, 1);
        // Half a second at speed 1 covers 0.5 along the axis.
        EXPECT_NEAR(moved.x, axis.x * 0.5f, 0.03f);
        EXPECT_NEAR(moved.y, axis.y * 0.5f, 0.03f);
    }
}

TEST(Rigidbody2D, ForceActsOverOneStepAndImpulseAtOnce) {
    TestWorld tw;
    Rigidbody2D& pushed = Body2D(tw, "pushed", {0, 0});
    Rigidbody2D& struck = Body2D(tw, "struck", {0, 5});
    pushed.SetMass(2);
    struck.SetMass(2);
    pushed.AddForce({10, 0});
    // Applied at the body's own centre, so the push has no lever arm. The speed is 10 / 2 = 5 at
    // once, before any step.
    struck.AddForceAtPosition({10, 0}, {0, 5}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(struck.velocity().x, 5.0f);
    tw.StepSeconds(0.1);
    // A force of 10 on mass 2 for one step of 0.02 s gives 0.1. The time stepped spans several
    // such steps, so a force that stayed on would give more.
    EXPECT_NEAR(pushed.velocity().x, 10.0f / 2.0f * 0.02f, 1e-5f) << "one step of force, then none";
    EXPECT_FLOAT_EQ(struck.velocity().x, 5.0f);
}

TEST(Rigidbody2D, PushGivenBeforeTheBodyIsMadeIsKept) {
    TestWorld tw;
    GameObject& coin = tw.Create("coin");
    // Switched off while the components are added, so that they are activated together later, in
    // the order they were added.
    coin.SetActive(false);
    coin.AddComponent<PushOnActivate>();  // runs before the body on activation
    coin.AddComponent<Rigidbody2D>().SetGravityScale(0);
    coin.AddComponent<CircleCollider2D>();
    coin.SetActive(true);
    tw.StepSeconds(0.05);
    // Gravity is off, so upward speed can come only from the push made during activation.
    EXPECT_GT(coin.GetComponent<Rigidbody2D>()->velocity().y, 0.5f);
}

TEST(Rigidbody2D, TurnsInDegreesCounterClockwise) {
    TestWorld tw;
    Rigidbody2D& spinner = Body2D(tw, "spinner", {0, 0});
    // Drag would slow the spin and spoil the expected quarter turn.
    spinner.SetAngularDrag(0);
    spinner.SetAngularVelocity(90);
    EXPECT_FLOAT_EQ(spinner.angularVelocity(), 90.0f);
    tw.StepSeconds(1.0);
    // 90 degrees per second for one second. One fixed step is worth 1.8 degrees, which the
    // tolerance of 2 takes in.
    EXPECT_NEAR(spinner.transform().eulerAngles().z, 90.0f, 2.0f);

    Rigidbody2D& twisted = Body2D(tw, "twisted", {5, 0});
    twisted.AddTorque(0.01f, ForceMode2D::Impulse);
    EXPECT_GT(twisted.angularVelocity(), 0.0f) << "positive torque turns counter-clockwise";
}

TEST(Rigidbody2D, GravityScaleSleepAndWake) {
    TestWorld tw;
    Rigidbody2D& full = Body2D(tw, "full", {0, 0}, 1.0f);
    Rigidbody2D& half = Body2D(tw, "half", {5, 0}, 0.5f);
    Rigidbody2D& held = Body2D(tw, "held", {10, 0}, 1.0f);
    held.Sleep();
    EXPECT_TRUE(held.IsSleeping());
    tw.StepSeconds(0.5);
    float fullDrop = -full.transform().position().y, halfDrop = -half.transform().position().y;
    // Half of g times t squared: 0.5 x 9.81 x 0.25 is about 1.23. The drops are negated positions,
    // as falling lowers y.
    EXPECT_NEAR(fullDrop, 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(halfDrop / fullDrop, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(held.transform().position().y, 0.0f) << "a sleeping body stays";

    held.transform().SetPosition({10, 3, 0});  // carried by a hand while asleep
    tw.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(held.position().y, 3.0f);
    // Following its transform must not wake the body, or gravity would pull it down before WakeUp
    // is called.
    EXPECT_TRUE(held.IsSleeping());
    held.WakeUp();
    tw.StepSeconds(0.2);
    EXPECT_LT(held.transform().position().y, 3.0f);
}

TEST(Rigidbody2D, WritesItsPlacementBackAndFollowsTeleports) {
    TestWorld tw;
    Rigidbody2D& rb = Body2D(tw, "runner", {0, 0});
    rb.SetVelocity({1, 0});
    tw.StepSeconds(1.0);
    EXPECT_NEAR(rb.transform().position().x, 1.0f, 0.03f);
    // The body has to take the new place instead of writing its old one back over it. It then runs
    // on at speed 1, from -5 to -4.5 in half a second.
    rb.transform().SetPosition({-5, 2, 0});
    tw.StepSeconds(0.5);
    EXPECT_NEAR(rb.transform().position().x, -4.5f, 0.03f);
    EXPECT_FLOAT_EQ(rb.transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(rb.velocity().x, 1.0f) << "a teleport keeps the velocity";
}

TEST(PhysicsMaterial2D, BouncinessChangeShapesTheNextBounceOfEveryUser) {
    TestWorld tw;
    GameObject& floor = tw.Create("floor");
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-20, 0}, {20, 0}});
    // Friction 0 and bounciness 1. Both balls hold this same object, one through its collider and
    // one through its body.
    auto material = std::make_shared<PhysicsMaterial2D>("small bosses", 0.0f, 1.0f);
    Rigidbody2D& a = Body2D(tw, "a", {0, 3}, 1.0f);
    Rigidbody2D& b = Body2D(tw, "b", {5, 3}, 1.0f);
    a.GetComponent<Collider2D>()->SetSharedMaterial(material);
    b.SetSharedMaterial(material);  // through its body

    EXPECT_GT(NextApex(tw, a), 2.5f) << "a full bounce nearly regains the height";
    // Changes the shared object without assigning it again; colliders already using it have to
    // pick up the new value.
    material->SetBounciness(0.0f);
    tw.StepSeconds(3.0);  // each lands once more
    // A ball at rest has its centre at 0.25, so staying under 0.5 means that neither has left the
    // floor by much.
    EXPECT_LT(Highest(tw, a, b, 1.0), 0.5f) << "neither bounces any more";
}

TEST(Rigidbody2D, RestsOnAnEdgeFloorAndChangesKind) {
    TestWorld tw;
    tw.Create("floor").AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, 0}, {5, 1}});
    Rigidbody2D& ball = Body2D(tw, "ball", {-2, 2}, 1.0f);
    tw.StepSeconds(2.0);
    // The ball lands on the flat part of the floor, at x = -2, and rests one radius above it.
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.03f);

    ball.SetBodyType(RigidbodyType2D::Kinematic);
    ball.SetVelocity({0, 1});
    tw.StepSeconds(1.0);
    // It rises from 0.25 at speed 1 for one second. The gravity scale is still 1 but has no hold
    // on a kinematic body.
    EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.05f) << "kinematic: moved by its velocity only";
}
