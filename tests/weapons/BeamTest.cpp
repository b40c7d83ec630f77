/*
 * Checks the player's beam: the size and damage a level gives it, where it ends and whom it burns.
 * BeamFixture fixes the stored power and factor, places the ship and hands out the beam's parts;
 * Thing puts a target in the beam's column. A test picks a level with congdan or pow, and those
 * about hits then step frames, because burning, tip and glow are worked out frame by frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShotFixture.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "weapons/LightningDame.h"
#include "weapons/Shoot_Player5.h"

using namespace platform;
using testing_support::ShotFixture;

namespace {

// The beam's fighter at power 10, every other factor 1, low on the screen.
struct BeamFixture : ShotFixture {
    BeamFixture() {
        Store::SetInt("power4", 10);
        Store::SetFloat("hesodame4", 1.0f);
        c->player->transform().SetPosition(Vector3(0.0f, -3.0f, 0.0f));
        // Makes physics see the moved ship now instead of at a later step.
        Physics2D::SyncTransforms();
    }
    Shoot_Player5& Beam() const { return *c->game5; }
    LightningDame& Tip() const { return *Beam().danset->GetComponent<LightningDame>(); }
    float Width() const { return Beam().Line->startWidth; }
    float Ball() const { return Beam().ball->transform().localScale().x; }
    float X() const { return Beam().transform().position().x; }

    // Something in the beam's way above the ship; with `glow`, the children the beam lights.
    GameObject& Thing(float y, const std::string& tag, bool glow, bool health = true) {
        GameObject& o = w.Create("thing");
        o.SetLayer(tag == "dandich" ? scene::layers::kEnemyBullet : scene::layers::kEnemy);
        o.SetTag(tag);
        o.transform().SetPosition(Vector3(X(), y, 0.0f));
        auto& circle = o.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.2f);
        circle.SetTrigger(true);
        if (health) o.AddComponent<Done_DestroyByContact>().currentHealth = 10000.0f;
        if (glow) w.Create("glow", &w.Create("body", &o.transform()).transform()).SetActive(false);
        Physics2D::SyncTransforms();
        return o;
    }
    static float Health(GameObject& o) { return o.GetComponent<Done_DestroyByContact>()->currentHealth; }
};

}  // namespace

TEST(Beam, EachLevelSetsDamageWidthAndBall) {
    struct Case {
        int level;  // 0: power mode
        bool skin;
        float damage, width, ball;
    };
    // At power 10 the level rows fit 100 + 65 per level for damage (level 10: 750), 0.1 + 0.08 per
    // level for width, and 2.3 per level for the ball. Power mode has its own figures, with width
    // and ball below those of level 14. A skin multiplies the damage alone, by 1.6: 165 becomes
    // 264.
    for (const Case k : {Case{1, false, 165, 0.18f, 2.3f}, Case{10, false, 750, 0.9f, 23},
                         Case{14, false, 1010, 1.22f, 32.2f}, Case{0, false, 1270, 1, 25},
                         Case{1, true, 264, 0.18f, 2.3f}, Case{0, true, 2032, 1, 25}}) {
        BeamFixture f;
        if (k.skin) Store::SetInt("mactype4", 1);
        if (k.level == 0) f.Beam().pow();
        else f.Beam().congdan(k.level);
        EXPECT_NEAR(f.Tip().lightdame, k.damage, 1e-2f) << "level " << k.level << " skin " << k.skin;
        EXPECT_NEAR(f.Width(), k.width, 1e-5f) << "level " << k.level;
        EXPECT_NEAR(f.Beam().Line->endWidth, k.width, 1e-5f) << "level " << k.level;
        EXPECT_NEAR(f.Ball(), k.ball, 1e-4f) << "level " << k.level;
        EXPECT_EQ(f.Beam().Laze1->activeSelf(), k.skin);
        EXPECT_EQ(f.Beam().Laze->activeSelf(), !k.skin);
        EXPECT_TRUE(f.Beam().danset->activeSelf());
    }
}

TEST(Beam, TheTrialSkinCountsAsWorn) {
    BeamFixture f;
    // mactype4 stays unset, so the factor in 165 × 1.6 = 264 comes from the trial slot alone.
    ControlSkin::controlSkin->sohieuskinTamthoi[4] = 1;
    f.Beam().congdan(1);
    EXPECT_NEAR(f.Tip().lightdame, 264.0f, 1e-2f);
    EXPECT_TRUE(f.Beam().Laze1->activeSelf());
}

TEST(Beam, SwitchedOffInPowerModeItComesBackAtTheLevelsSize) {
    BeamFixture f;
    // Power mode leaves a width of 1 and a ball of 25; level 10 must replace both, not just switch
    // the beam on.
    f.Beam().pow();
    f.Beam().TurnOffFire();
    EXPECT_FALSE(f.Beam().danset->activeSelf());
    f.Beam().congdan(10);
    EXPECT_TRUE(f.Beam().danset->activeSelf());
    EXPECT_NEAR(f.Width(), 0.9f, 1e-5f);
    EXPECT_NEAR(f.Ball(), 23.0f, 1e-4f);
    EXPECT_NEAR(f.Tip().lightdame, 750.0f, 1e-2f);
}

TEST(Beam, BurnsTheFirstEnemyAboveItAndLightsItsGlow) {
    BeamFixture f;
    f.Beam().congdan(10);
    GameObject& enemy = f.Thing(0.0f, "Enemy", true);
    GameObject& behind = f.Thing(2.0f, "Enemy", true);
    // lightdame is damage per second: 750 over 60 frames is 12.5 a frame, so the tolerance of 13.5
    // leaves room for one frame without damage.
    f.w.StepSeconds(1.0);
    // A second's frames, the first of which places the tip before anything burns.
    EXPECT_NEAR(10000.0f - BeamFixture::Health(enemy), 750.0f, 750.0f / 60.0f + 1.0f);
    EXPECT_NEAR(BeamFixture::Health(behind), 10000.0f, 1e-3f) << "the beam stops at the first";
    GameObject& glow = enemy.transform().GetChild(0)->GetChild(0)->gameObject();
    EXPECT_TRUE(glow.activeSelf());
    // The hit is the enemy's lower edge at -0.2, and the tip stands 0.25 past it, at 0.05.
    EXPECT_NEAR(f.Beam().danset->transform().position().y, -0.2f + 0.25f, 0.02f) << "the tip sits on the hit";

    // Gone from the beam: its glow goes out and the tip rises to the top.
    enemy.transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    behind.transform().SetPosition(Vector3(-3.0f, 2.0f, 0.0f));
    f.w.Step(2);
    EXPECT_FALSE(glow.activeSelf());
    EXPECT_NEAR(f.Beam().danset->transform().position().y, 10.25f, 1e-4f);
}

TEST(Beam, HurtsOnlyGlowingEnemiesWhileTheShipIsShown) {
    struct Case {
        const char* what;
        bool bulletInFront, glow, shipShown;
    };
    for (const Case k : {Case{"an enemy bullet in front", true, true, true}, Case{"no glow children", false, false, true},
                         Case{"the ship hidden", false, true, false}}) {
        BeamFixture f;
        f.Beam().congdan(10);
        GameObject& enemy = f.Thing(1.0f, "Enemy", k.glow);
        // The bullet ends the beam though it has no health, so the tip stops at 0.05 and the enemy
        // beyond is spared. Without glow children the enemy still stops the beam, at 1.05, but is
        // not hurt.
        if (k.bulletInFront) f.Thing(0.0f, "dandich", false, false);
        if (!k.shipShown) f.c->player->SetActive(false);
        f.w.StepSeconds(0.5);
        EXPECT_NEAR(BeamFixture::Health(enemy), 10000.0f, 1e-3f) << k.what;
        const float tipAt = k.bulletInFront ? 0.05f : 1.05f;
        if (k.shipShown) {
            EXPECT_NEAR(f.Beam().danset->transform().position().y, tipAt, 0.02f) << k.what;
        }
    }
}

TEST(Beam, MovingToAnotherEnemyLeavesNoGlowBehind) {
    BeamFixture f;
    f.Beam().congdan(5);
    GameObject& first = f.Thing(0.0f, "Enemy", true);
    GameObject& second = f.Thing(2.0f, "Enemy", true);
    f.w.Step(3);
    GameObject& firstGlow = first.transform().GetChild(0)->GetChild(0)->gameObject();
    ASSERT_TRUE(firstGlow.activeSelf());
    first.transform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    f.w.Step(3);
    EXPECT_FALSE(firstGlow.activeSelf());
    EXPECT_TRUE(second.transform().GetChild(0)->GetChild(0)->gameObject().activeSelf());
    // No frame is stepped after this call, so TurnOffFire itself has to put out the glow.
    f.Beam().TurnOffFire();
    EXPECT_FALSE(second.transform().GetChild(0)->GetChild(0)->gameObject().activeSelf()) << "no glow outlasts the beam";
}
