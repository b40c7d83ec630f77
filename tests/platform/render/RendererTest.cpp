/*
 * Tests what each renderer hands to the DrawList. A test sets up components in a TestWorld, steps
 * it, and then reads the items of that frame through Drawn(). Sprites, lines, trails and particles
 * share this one list, where items are sorted by layer, order and creation. Changes to a renderer
 * show up in the list only after the next step, while calls such as Play(), Stop() and SetBool()
 * change their component at once.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Refers to the world's own list, which the next step fills anew, so item values have to be read
// before stepping again.
const std::vector<DrawItem>& Drawn(TestWorld& w) { return w->Module<DrawList>().items(); }

std::vector<std::string> Names(TestWorld& w) {
    std::vector<std::string> out;
    // An item whose source object is no longer there is listed as "?".
    for (const auto& i : Drawn(w)) out.push_back(i.source ? i.source->name() : "?");
    return out;
}

}  // namespace

TEST(SpriteRenderer, DrawsAtItsObjectWithTheSpritesWorldSize) {
    TestWorld w;
    auto& ship = w.Create("Ship");
    ship.transform().SetPosition({1, -3, 0});
    ship.transform().SetLocalScale({2, -1, 1});
    ship.transform().SetEulerAngles({0, 0, 30});
    auto& r = ship.AddComponent<SpriteRenderer>("PlayerShip");
    r.color = Color::red();
    r.flipX = true;
    EXPECT_EQ(r.sprite.rect.width, 160);  // the drawing's native size
    EXPECT_EQ(r.sprite.pixelsPerUnit, 100);
    w.Step();

    ASSERT_EQ(Drawn(w).size(), 1u);
    const DrawItem& i = Drawn(w)[0];
    EXPECT_EQ(i.kind, DrawKind::Sprite);
    EXPECT_EQ(i.space, DrawSpace::World);
    EXPECT_EQ(i.sprite, "PlayerShip");
    EXPECT_EQ(i.color, Color::red());
    EXPECT_EQ(i.center, Vector2(1, -3));
    // 160 pixels at 100 per unit are 1.6 units; times the scales 2 and -1 that gives 3.2 and 1.6.
    // The size stays positive, as the sign of the scale goes into the flip.
    EXPECT_EQ(i.size, Vector2(3.2f, 1.6f));
    EXPECT_NEAR(i.rotation, 30, 1e-3);
    EXPECT_TRUE(i.flipX);  // x flip with a mirrored scale
    EXPECT_TRUE(i.flipY);  // a negative y scale mirrors too
    EXPECT_EQ(i.source.get(), &ship);
}

TEST(SpriteRenderer, DrawsOnlyWhileActiveEnabledAndGivenASprite) {
    TestWorld w;
    auto& go = w.Create("Coin");
    auto& r = go.AddComponent<SpriteRenderer>();
    w.Step();
    EXPECT_TRUE(Drawn(w).empty());  // no sprite yet
    r.SetSprite("Coin");
    w.Step();
    EXPECT_EQ(Drawn(w).size(), 1u);
    r.SetEnabled(false);
    w.Step();
    EXPECT_TRUE(Drawn(w).empty());
    r.SetEnabled(true);
    go.SetActive(false);
    w.Step();
    EXPECT_TRUE(Drawn(w).empty());
    go.SetActive(true);
    w.Step();
    EXPECT_EQ(Drawn(w).size(), 1u);
    w->Destroy(go);
    w.Step();
    EXPECT_TRUE(Drawn(w).empty());
}

TEST(SpriteRenderer, SortsByLayerThenOrderThenCreation) {
    TestWorld w;
    // The order of this list is the drawing order, from back to front.
    w->Module<SortingLayers>().Define({"Background", "Default", "Effects"});
    auto add = [&](const char* name, const char* layer, int order) {
        auto& r = w.Create(name).AddComponent<SpriteRenderer>("Egg");
        r.SetSortingLayerName(layer);
        r.sortingOrder = order;
        return &r;
    };
    add("fx", "Effects", -5);
    add("b", "Default", 2);
    add("a", "Default", 2);
    add("sky", "Background", 100);
    add("low", "Default", -1);
    add("typo", "NoSuchLayer", 0);
    w.Step();
    // The layer outranks the order: sky is first despite 100 and fx last despite -5. The unknown
    // layer counts as Default, which puts typo with order 0 between -1 and 2. b and a tie at 2, so
    // the one created first comes first.
    EXPECT_EQ(Names(w), (std::vector<std::string>{"sky", "low", "typo", "b", "a", "fx"}));
    EXPECT_EQ(w.LogCount("Unknown sorting layer \"NoSuchLayer\""), 1);
    w.Step();
    EXPECT_EQ(w.LogCount("Unknown sorting layer"), 1);  // said once
}

TEST(DrawList, ReusesItsItemsFromFrameToFrame) {
    TestWorld w;
    // With 20 characters or more the names do not fit the 15-character inline buffer of libstdc++,
    // so there data() points to a heap block that can be followed between frames.
    for (int i = 0; i < 50; ++i) w.Create("e").AddComponent<SpriteRenderer>("EnemyWithALongName_" + std::to_string(i));
    w.Step(2);
    const DrawItem* before = Drawn(w).data();
    const char* name = Drawn(w)[7].sprite.data();
    w.Step();
    EXPECT_EQ(Drawn(w).data(), before);
    // The item's string keeps its buffer, so names are rewritten in place.
    bool reused = false;
    // The whole list is searched, because the buffer need not stay with the item at index 7.
    for (const auto& i : Drawn(w)) reused = reused || i.sprite.data() == name;
    EXPECT_TRUE(reused);
    EXPECT_EQ(Drawn(w).size(), 50u);
}

TEST(LineRenderer, EmitsItsPointsWithWidthsAndMaterialPlacement) {
    TestWorld w;
    auto& go = w.Create("Beam");
    go.transform().SetPosition({2, 0, 0});
    go.transform().SetLocalScale({2, 2, 2});
    auto& line = go.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositionCount(2);
    line.SetPosition(1, {0, 3, 0});
    line.SetWidth(2, 0.5f);
    line.widthMultiplier = 0.5f;
    line.sortingOrder = 35;
    line.material = Material("laser");
    line.material.SetTextureOffset("MainTexture", {0.25f, 0});
    line.material.SetTextureScale("MainTexture", {4, 1});
    line.SetPosition(2, {9, 9, 9});  // out of range: refused
    EXPECT_TRUE(w.LogContains("SetPosition index 2 is outside 0..1"));
    EXPECT_EQ(line.positionCount(), 2);
    w.Step();

    ASSERT_EQ(Drawn(w).size(), 1u);
    const DrawItem& i = Drawn(w)[0];
    EXPECT_EQ(i.kind, DrawKind::Line);
    EXPECT_EQ(i.order, 35);
    // Each point is scaled by 2 and then moved by (2, 0), so (0, 3) becomes (2, 6). Point 0 was
    // never set and counts as the origin.
    EXPECT_EQ(i.points, (std::vector<Vector2>{{2, 0}, {2, 6}}));  // local points through the transform
    // Widths are multiplied by 0.5, from 2 to 1 and from 0.5 to 0.25; the object's scale of 2 has
    // no part in them.
    EXPECT_FLOAT_EQ(i.widthStart, 1.0f);
    EXPECT_FLOAT_EQ(i.widthEnd, 0.25f);
    EXPECT_EQ(i.sprite, "laser");
    EXPECT_EQ(i.textureOffset, Vector2(0.25f, 0));
    EXPECT_EQ(i.textureScale, Vector2(4, 1));

    line.useWorldSpace = true;
    w.Step();
    // In world space the same stored points are used as they are, without the object's position
    // and scale.
    EXPECT_EQ(Drawn(w)[0].points, (std::vector<Vector2>{{0, 0}, {0, 3}}));
}

TEST(TrailRenderer, RecordsThePathForItsTimeAndStartsAfreshWhenSwitchedOn) {
    TestWorld w;
    auto& bullet = w.Create("Bullet");
    auto& trail = bullet.AddComponent<TrailRenderer>();
    trail.time = 0.09f;
    trail.minVertexDistance = 0.05f;
    for (int f = 0; f < 4; ++f) {
        bullet.transform().SetPosition({0, f * 1.0f, 0});
        w.Step();
    }
    // The oldest of the four points is about 0.05 s old, still within the time of 0.09 s.
    EXPECT_EQ(trail.positionCount(), 4);
    EXPECT_EQ(trail.GetPosition(0), Vector3(0, 0, 0));
    // Points older than 0.09 s are forgotten.
    for (int f = 4; f < 12; ++f) {
        bullet.transform().SetPosition({0, f * 1.0f, 0});
        w.Step();
    }
    // With steps of 1/60 s, a point five steps old has an age of 0.083 s and stays, while one of
    // six steps has 0.1 s and goes. That leaves the points from y = 6 to y = 11, with index 0 the
    // oldest.
    EXPECT_EQ(trail.positionCount(), 6);
    EXPECT_EQ(trail.GetPosition(0), Vector3(0, 6, 0));
    ASSERT_EQ(Drawn(w).size(), 1u);
    EXPECT_EQ(Drawn(w)[0].points.front(), Vector2(0, 11));  // drawn from the object back
    EXPECT_EQ(Drawn(w)[0].points.back(), Vector2(0, 6));

    // Back from the pool somewhere else: no streak from the old place.
    bullet.SetActive(false);
    // Moved while switched off, as a pool does, so the only point afterwards is the new place.
    bullet.transform().SetPosition({-4, -4, 0});
    bullet.SetActive(true);
    w.Step();
    EXPECT_EQ(trail.positionCount(), 1);
    EXPECT_EQ(trail.GetPosition(0), Vector3(-4, -4, 0));
}

TEST(ParticleSystem, EmitsStopsAndReportsItsLiveParticles) {
    TestWorld w;
    auto& go = w.Create("Muzzle");
    auto& ps = go.AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps.isPlaying());  // plays on awake
    // The system already plays with its default settings, so it is stopped first for Play() to
    // begin with the values set below. The second argument ends it at once, unlike the plain
    // Stop() further down.
    ps.Stop(true, true);
    EXPECT_FALSE(ps.isPlaying());

    ps.rateOverTime = 60;
    ps.burstCount = 5;
    ps.startLifetime = 0.5f;
    ps.startSize = FloatRange(2.0f, 2.2f);
    ps.startColor = Color::cyan();
    ps.Play();
    // The burst comes with Play() itself, before any step.
    EXPECT_EQ(ps.particleCount(), 5);
    w.Step(10);
    // Ten steps of 1/60 s at a rate of 60 add ten to the burst of 5. Only 0.17 s has passed, so
    // none has reached its lifetime of 0.5 s.
    EXPECT_EQ(ps.particleCount(), 15);
    for (const auto& p : ps.particles()) {
        EXPECT_GE(p.size, 2.0f);
        EXPECT_LE(p.size, 2.2f);
        EXPECT_EQ(p.color, Color::cyan());
    }
    EXPECT_EQ(Drawn(w).size(), 15u);
    EXPECT_EQ(Drawn(w)[0].kind, DrawKind::Particle);

    // Stopping ends the emission; the live particles finish, then the system is stopped.
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    // Longer than the lifetime of 0.5 s, so even a particle from the last step before the stop is
    // gone.
    w.StepSeconds(0.6);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, PlayAndStopReachChildSystems) {
    TestWorld w;
    auto& root = w.Create("Effect");
    auto& child = w.Create("Sparks", &root.transform());
    auto& a = root.AddComponent<ParticleSystem>();
    auto& b = child.AddComponent<ParticleSystem>();
    a.Stop(true, true);
    EXPECT_FALSE(b.isPlaying());
    a.Play();
    EXPECT_TRUE(b.isEmitting());
    // With false as its first argument the stop stays with this system and the child goes on
    // emitting.
    a.Stop(false);
    EXPECT_TRUE(b.isEmitting());
}

TEST(ParticleSystem, DoesNotDrawFromTheGamesRandomSource) {
    auto roll = [](bool withEffect) {
        TestWorld w(7);
        if (withEffect) {
            auto& ps = w.Create("fx").AddComponent<ParticleSystem>();
            ps.startSize = FloatRange(1, 2);
            ps.burstCount = 20;
            ps.Play();
        }
        w.Step(5);
        // Both worlds start from seed 7. If the burst of 20 random sizes drew from the world's
        // source, the next number would differ, and adding an effect would change the course of a
        // game.
        return w->random().Next();
    };
    EXPECT_EQ(roll(true), roll(false));
}

TEST(Animator, PlaysFramesAndSwitchesOnBoolParameters) {
    TestWorld w;
    auto& go = w.Create("Title");
    auto& sprite = go.AddComponent<SpriteRenderer>();
    auto& anim = go.AddComponent<Animator>();
    anim.AddAnimation({"idle", {"Ready0", "Ready1", "Ready2"}, 10, true});
    anim.AddAnimation({"go", {"Go0", "Go1"}, 10, false});
    anim.AddTransition("haha", true, "go");
    anim.AddTransition("haha", false, "idle");
    EXPECT_FALSE(anim.GetBool("haha"));
    w.Step();
    EXPECT_EQ(sprite.sprite.name, "Ready0");
    w.StepSeconds(0.1);
    EXPECT_EQ(sprite.sprite.name, "Ready1");
    // At 10 frames a second, 0.3 s have passed since the first frame: frame 3 of a cycle of 3 is
    // frame 0 again.
    w.StepSeconds(0.2);
    EXPECT_EQ(sprite.sprite.name, "Ready0");  // looped

    anim.SetBool("haha", true);
    EXPECT_TRUE(anim.GetBool("haha"));
    // The transition is taken inside SetBool(), and the first frame is on the sprite without a
    // step.
    EXPECT_EQ(anim.currentAnimation(), "go");
    EXPECT_EQ(sprite.sprite.name, "Go0");
    w.StepSeconds(0.5);
    EXPECT_EQ(sprite.sprite.name, "Go1");  // holds its last frame
    EXPECT_TRUE(anim.finished());

    // Disabled, it stops where it is.
    anim.SetBool("haha", false);
    anim.SetEnabled(false);
    // An enabled animator would be at "Ready2" after 0.25 s.
    w.StepSeconds(0.25);
    EXPECT_EQ(sprite.sprite.name, "Ready0");
    anim.Play("nope");
    EXPECT_TRUE(w.LogContains("has no animation \"nope\""));
}
