/*
 * Drives pairs of colliders together and apart and reads back which contact hooks ran, on which
 * side and in what number. Objects come from the shared kit with a log attached; a test moves them
 * through their transforms, steps the world, then compares the logged lines. Trigger pairs log
 * enter and exit, solid pairs hit and leave. Moves take effect in the following step, so a check
 * has to come after stepping. Other tests change layers, enabled state, time scale or the objects
 * themselves while a contact is live.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "PhysicsTestKit.h"

using namespace platform;
using namespace physics_test;
using testing_support::TestWorld;
using Lines = std::vector<std::string>;

namespace {

constexpr Body kKinds[] = {Body::None, Body::Kinematic, Body::Dynamic};
// Layer numbers, not masks: where a mask is needed, 1u is shifted by them.
constexpr int kShots = 8, kEnemies = 9;

// Destroys its own object from inside the enter hook, while the step is still handing out
// contacts.
class DestroyOnEnter : public Behaviour<DestroyOnEnter> {
public:
    void OnTriggerEnter(Collider2D&) override { Destroy(&gameObject()); }
};

// Goes back to the pool and comes out again far away, all inside the hook.
class RecycleOnEnter : public Behaviour<RecycleOnEnter> {
public:
    void OnTriggerEnter(Collider2D&) override {
        // The object is active again when the hook returns, so looking at its active state
        // afterwards would not show that it had been away.
        gameObject().SetActive(false);
        transform().SetPosition({50, 50, 0});
        gameObject().SetActive(true);
    }
};

// Keeps a copy of the first collision, so later bounces cannot overwrite the values a test wants
// to inspect.
class CollisionProbe : public Behaviour<CollisionProbe> {
public:
    int enters = 0;
    Collision2D first;
    void OnCollisionEnter(const Collision2D& c) override {
        // The post-increment compares the old count: the first call sees 0 and stores, later calls
        // just add to the count.
        if (enters++ == 0) first = c;
    }
};

}  // namespace

TEST(Contacts2D, TriggerEntersOnceAndExitsOnceWhateverTheBodies) {
    // Runs the nine pairings of body kinds, with a fresh world for each so that no contact carries
    // over.
    for (Body a : kKinds) {
        for (Body b : kKinds) {
            SCOPED_TRACE(std::string(Name(a)) + " shot against " + Name(b) + " enemy");
            TestWorld tw;
            GameObject& shot = Ball(tw, "shot", -3, a, kShots);
            shot.SetTag("dan");
            // The enemy is solid and the shot a trigger; one trigger in the pair is enough to get
            // enter and exit rather than hit and leave.
            GameObject& enemy = Ball(tw, "enemy", 0, b, kEnemies, false);
            enemy.SetTag("Enemy");
            // The centres are 3 apart and the radii add up to 1, so nothing may be logged yet.
            tw.StepSeconds(0.1);
            EXPECT_TRUE(LinesOf(shot).empty());

            shot.transform().SetPosition({0.3f, 0, 0});
            tw.StepSeconds(0.2);
            shot.transform().SetPosition({0.2f, 0, 0});  // still inside: no second enter
            tw.StepSeconds(0.2);
            shot.transform().SetPosition({3, 0, 0});
            tw.StepSeconds(0.2);

            EXPECT_EQ(LinesOf(shot), (Lines{"shot enter enemy", "shot exit enemy"}));
            EXPECT_EQ(LinesOf(enemy), (Lines{"enemy enter shot", "enemy exit shot"}));
        }
    }
}

TEST(Contacts2D, LayersMeetOnlyAsTheMatrixSays) {
    const std::pair<Body, Body> cases[] = {
        {Body::None, Body::None}, {Body::Dynamic, Body::None}, {Body::Dynamic, Body::Dynamic}};
    for (auto [a, b] : cases) {
        SCOPED_TRACE(std::string(Name(a)) + " / " + Name(b));
        TestWorld tw;
        Physics2D::IgnoreLayerCollision(kShots, kEnemies);
        // Asked with the layers swapped, since ignoring a pair has to hold in both directions.
        EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kEnemies, kShots));
        EXPECT_EQ(Physics2D::GetLayerCollisionMask(kShots) & (1u << kEnemies), 0u);
        GameObject& shot = Ball(tw, "shot", 0.2f, a, kShots);
        GameObject& enemy = Ball(tw, "enemy", 0, b, kEnemies);
        tw.StepSeconds(0.2);
        EXPECT_TRUE(LinesOf(shot).empty()) << "layers that do not meet never touch";

        // Layer 10 still meets the enemy layer. The balls have overlapped since they were made, so
        // the contact must begin without a move.
        shot.SetLayer(10);
        tw.StepSeconds(0.1);
        EXPECT_EQ(LinesOf(enemy), (Lines{"enemy enter shot"})) << "a layer change takes effect";

        // The balls still overlap here, so the exit can come from the matrix change alone.
        Physics2D::IgnoreLayerCollision(10, kEnemies);
        tw.StepSeconds(0.1);
        EXPECT_EQ(LinesOf(shot), (Lines{"shot enter enemy", "shot exit enemy"}))
            << "a matrix change ends the contact";
    }
}

TEST(Contacts2D, DisabledColliderHasNoContacts) {
    for (Body b : kKinds) {
        SCOPED_TRACE(Name(b));
        TestWorld tw;
        GameObject& shot = Ball(tw, "shot", 0.2f, Body::None, kShots);
        GameObject& enemy = Ball(tw, "enemy", 0, b, kEnemies);
        auto* collider = enemy.GetComponent<Collider2D>();
        // Switched off before the first step, so the overlap at 0.2 must not log an enter.
        collider->SetEnabled(false);
        tw.StepSeconds(0.2);
        EXPECT_TRUE(LinesOf(shot).empty());
        // The line runs straight through the enemy's centre, so an empty result is due to the
        // disabled collider and not to a miss.
        EXPECT_EQ(Physics2D::Linecast({-2, 0}, {2, 0}, 1u << kEnemies).collider.get(), nullptr)
            << "casts do not see it either";

        collider->SetEnabled(true);
        tw.StepSeconds(0.1);
        EXPECT_EQ(LinesOf(shot), (Lines{"shot enter enemy"}));

        collider->SetEnabled(false);  // the contact ends without a word to either side
        tw.StepSeconds(0.1);
        // Moving the shot clear shows that the exit was dropped and not merely put off until the
        // two separate.
        shot.transform().SetPosition({5, 0, 0});
        tw.StepSeconds(0.1);
        EXPECT_EQ(LinesOf(shot), (Lines{"shot enter enemy"}));
        EXPECT_EQ(LinesOf(enemy), (Lines{"enemy enter shot"}));
    }
}

TEST(Contacts2D, DestroyingEitherObjectInItsEnterHookIsSafe) {
    for (Body kind : {Body::None, Body::Dynamic}) {
        for (bool shotDies : {true, false}) {
            SCOPED_TRACE(std::string(Name(kind)) + (shotDies ? ", shot destroys itself" : ", enemy destroys itself"));
            TestWorld tw;
            GameObject& shot = Ball(tw, "shot", 0.2f, kind, kShots);
            GameObject& enemy = Ball(tw, "enemy", 0, Body::None, kEnemies);
            // It is 0.9 from the shot, inside the summed radii of 1, and 1.1 from the enemy,
            // outside them.
            GameObject& other = Ball(tw, "other", 1.1f, Body::None, kEnemies);  // touches the shot only
            (shotDies ? shot : enemy).AddComponent<DestroyOnEnter>();
            // Reads as false once the object is gone. The plain references above dangle after
            // that, so the checks below read the logs of survivors only.
            Ref<GameObject> dying(shotDies ? &shot : &enemy);
            tw.StepSeconds(0.3);
            EXPECT_FALSE(dying);
            if (shotDies) {
                // Nobody heard of the shot once it was gone.
                EXPECT_TRUE(LinesOf(enemy).empty());
                EXPECT_TRUE(LinesOf(other).empty());
            } else {
                // The shot heard the enemy arrive and never leave.
                Lines heard = LinesOf(shot);
                // The order in which the two enters arrive is not part of the promise, so the
                // lines are sorted first.
                std::sort(heard.begin(), heard.end());
                EXPECT_EQ(heard, (Lines{"shot enter enemy", "shot enter other"}));
                EXPECT_EQ(LinesOf(other), (Lines{"other enter shot"}));
            }
        }
    }
}

TEST(Contacts2D, ObjectRecycledInItsHookMissesTheRestOfTheStep) {
    TestWorld tw;
    GameObject& shot = Ball(tw, "shot", 0.2f, Body::None, kShots);
    shot.AddComponent<RecycleOnEnter>();
    GameObject& enemy = Ball(tw, "enemy", 0, Body::None, kEnemies);
    GameObject& other = Ball(tw, "other", 1.1f, Body::None, kEnemies);
    tw.StepSeconds(0.3);
    // The shot overlaps both balls when the step begins. The first hook moves it to (50, 50), and
    // the contact still waiting must then be dropped.
    EXPECT_EQ(LinesOf(shot).size(), 1u) << "the second contact belonged to its last life";
    // The partner's half of the contact being delivered is dropped as well, so neither ball hears
    // of the shot.
    EXPECT_TRUE(LinesOf(enemy).empty());
    EXPECT_TRUE(LinesOf(other).empty());
}

TEST(Contacts2D, CollisionEnterAndExitNameTheOtherObject) {
    TestWorld tw;
    GameObject& wall = tw.Create("wall");
    wall.AddComponent<BoxCollider2D>().SetSize({10, 1});
    wall.AddComponent<ContactLog>();
    // Solid, because a trigger would get enter and exit instead of collision hooks. The kit turns
    // gravity off, so it is switched back on below.
    GameObject& ball = Ball(tw, "1", 0, Body::Dynamic, 0, false, 0.25f);
    ball.transform().SetPosition({0, 2, 0});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(1);
    // The high bounciness of 0.9 makes the ball leave the wall again, which the second logged line
    // needs.
    rb.SetSharedMaterial(std::make_shared<PhysicsMaterial2D>("bouncy", 0.4f, 0.9f));
    auto& probe = ball.AddComponent<CollisionProbe>();
    tw.StepSeconds(1.0);

    // Stops the test here if lines are missing, since the checks below index into the log.
    ASSERT_GE(LinesOf(ball).size(), 2u);
    EXPECT_EQ(LinesOf(ball)[0], "1 hit wall");
    EXPECT_EQ(LinesOf(ball)[1], "1 leave wall");
    EXPECT_EQ(LinesOf(wall)[0], "wall hit 1");
    // Seen from the ball, `rigidbody` belongs to the other side and `otherRigidbody` is the ball's
    // own.
    EXPECT_EQ(probe.first.rigidbody, nullptr) << "the wall has no body";
    EXPECT_EQ(probe.first.otherRigidbody, &rb);
    ASSERT_GE(probe.first.contactCount, 1);
    EXPECT_NEAR(probe.first.contacts[0].normal.y, 1.0f, 1e-3f) << "from the wall towards the ball";
    // The wall is 1 high and centred on 0, so its top face lies at 0.5.
    EXPECT_NEAR(probe.first.contacts[0].point.y, 0.5f, 0.05f);
    // This is the other side's velocity minus the ball's own. The ball drops 1.25 before touching
    // and reaches about 4.9 downwards, so the difference is about +4.9.
    EXPECT_GT(probe.first.relativeVelocity.y, 3.0f) << "the wall rises towards the falling ball";
}

TEST(Contacts2D, SolidsWithoutDynamicBodiesCollideToo) {
    TestWorld tw;
    // Box2D itself makes no contact between bodies when neither is dynamic, yet this pair has to
    // get the same hooks.
    GameObject& block = Ball(tw, "block", 0, Body::None, 0, false);
    GameObject& mover = Ball(tw, "mover", 3, Body::Kinematic, 0, false);
    auto& probe = mover.AddComponent<CollisionProbe>();
    tw.StepSeconds(0.1);
    mover.transform().SetPosition({0.9f, 0, 0});
    tw.StepSeconds(0.1);
    mover.transform().SetPosition({3, 0, 0});
    tw.StepSeconds(0.1);
    EXPECT_EQ(LinesOf(mover), (Lines{"mover hit block", "mover leave block"}));
    EXPECT_EQ(LinesOf(block), (Lines{"block hit mover", "block leave mover"}));
    ASSERT_EQ(probe.first.contactCount, 1);
    EXPECT_NEAR(probe.first.contacts[0].normal.x, 1.0f, 1e-3f);
    // At 0.9 apart the block ends at 0.5 and the mover begins at 0.4; the contact point lies
    // midway, at 0.45.
    EXPECT_NEAR(probe.first.contacts[0].point.x, 0.45f, 0.06f);
}

TEST(Contacts2D, NothingMovesAndNoContactBeginsWhileTheClockStands) {
    TestWorld tw;
    GameObject& runner = Ball(tw, "runner", -3, Body::Dynamic, kShots);
    runner.GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
    GameObject& shot = Ball(tw, "shot", -3, Body::None, kShots);
    GameObject& enemy = Ball(tw, "enemy", 0, Body::None, kEnemies);
    // With the scale at 0 the stepping below passes no game time, so neither the runner's velocity
    // nor the new overlap may take effect.
    Time::SetScale(0);
    shot.transform().SetPosition({0.2f, 0, 0});
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(runner.transform().position().x, -3.0f);
    EXPECT_TRUE(LinesOf(enemy).empty());

    Time::SetScale(1);
    // The overlap made during the pause is found now. The runner covers about 0.2 and stays far
    // from the enemy, so the log names the shot alone.
    tw.StepSeconds(0.1);
    EXPECT_EQ(LinesOf(enemy), (Lines{"enemy enter shot"}));
    EXPECT_GT(runner.transform().position().x, -3.0f);
}

TEST(Contacts2D, BodyHearsTheContactsOfItsChildColliders) {
    TestWorld tw;
    GameObject& ship = tw.Create("ship");
    ship.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    ship.AddComponent<ContactLog>();
    GameObject& wing = tw.Create("wing", &ship.transform());
    wing.transform().SetLocalPosition({1, 0, 0});
    wing.AddComponent<CircleCollider2D>().SetTrigger(true);
    // The wing has no body of its own and so belongs to the ship's, which is why the hook reaches
    // the ship's log.
    ASSERT_EQ(wing.GetComponent<Collider2D>()->attachedRigidbody(), ship.GetComponent<Rigidbody2D>());
    GameObject& coin = Ball(tw, "coin", 5, Body::None, 0);
    tw.StepSeconds(0.1);
    ship.transform().SetPosition({4, 0, 0});  // the wing, one unit right of the ship, reaches the coin
    tw.StepSeconds(0.1);
    EXPECT_EQ(LinesOf(ship), (Lines{"ship enter coin"}));
    // The coin is handed the collider it touched, so it names the wing and not the ship.
    EXPECT_EQ(LinesOf(coin), (Lines{"coin enter wing"}));
}

TEST(Contacts2D, ContactPassFindsExactlyTheOverlappingPairs) {
    TestWorld tw;
    auto& physics = tw->Module<PhysicsWorld2D>();
    // With contacts inside each group switched off, the pair count covers shots against enemies
    // and nothing else.
    physics.IgnoreLayerCollision(kShots, kShots, true);
    physics.IgnoreLayerCollision(kEnemies, kEnemies, true);
    std::vector<GameObject*> shots, enemies;
    for (int i = 0; i < 150; ++i) shots.push_back(&Ball(tw, "shot", 0, Body::None, kShots, true, 0.1f));
    for (int i = 0; i < 30; ++i) enemies.push_back(&Ball(tw, "enemy", 0, i % 2 ? Body::Dynamic : Body::None, kEnemies, false, 0.35f));
    unsigned seed = 3;
    auto rnd = [&seed](float lo, float hi) {
        // A fixed seed repeats the same layout on each run. Unsigned overflow wraps by definition;
        // 16 of the bits are then scaled from 0..65535 onto lo..hi.
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int round = 0; round < 6; ++round) {
        // Braces evaluate left to right, so x is drawn before y and the sequence does not depend
        // on the compiler.
        for (GameObject* g : shots) g->transform().SetPosition({rnd(-3, 3), rnd(-5, 5), 0});
        for (GameObject* g : enemies) g->transform().SetPosition({rnd(-3, 3), rnd(-5, 5), 0});
        // Steps the physics directly, once, so that the count belongs to exactly the positions set
        // above.
        physics.FixedStep(0.02f);
        int expected = 0;
        for (GameObject* s : shots) {
            for (GameObject* e : enemies) {
                // Counts by brute force over 150 x 30 pairs: two circles overlap when their
                // centres are closer than 0.1 + 0.35 = 0.45. The comparison adds 1 or 0.
                expected += Vector2::Distance(s->transform().position(), e->transform().position()) < 0.45f;
            }
        }
        EXPECT_EQ(physics.touchingPairCount(), expected) << "round " << round;
    }
}

// A trigger on its own body keeps its turn while it flies straight; a later turn or stretch
// still reaches what the new outline covers.
TEST(Contacts2D, StraightFlyerThatTurnsOrStretchesMeetsWhatItNowCovers) {
    for (bool turn : {true, false}) {
        SCOPED_TRACE(turn ? "turned" : "stretched");
        TestWorld tw;
        GameObject& blade = tw.Create("blade");
        auto& box = blade.AddComponent<BoxCollider2D>();
        box.SetSize({4.0f, 0.2f});
        box.SetTrigger(true);
        blade.AddComponent<ContactLog>();
        GameObject& ball = Ball(tw, "ball", 0, Body::None, 0, true, 0.3f);
        ball.transform().SetPosition({0, 1.5f, 0});
        // Ten small moves without a turn get the blade flying straight before its outline changes.
        for (int i = 0; i < 10; ++i) {
            blade.transform().SetPosition({0.01f * static_cast<float>(i), 0, 0});
            tw.Step();
        }
        EXPECT_TRUE(LinesOf(ball).empty()) << "the flat blade is below the ball";
        // The flat blade reaches 0.1 up and the ball's underside is at 1.2. Turned, its half
        // length reaches 2; stretched, its half height is 0.1 x 20 = 2. Both cover the ball
        // without a further move.
        if (turn) blade.transform().SetEulerAngles({0, 0, 90});
        else blade.transform().SetLocalScale({1, 20, 1});
        tw.StepSeconds(0.1);
        EXPECT_EQ(LinesOf(ball), (Lines{"ball enter blade"}));
    }
}
