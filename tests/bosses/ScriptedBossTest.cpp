#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "bosses/BossShot.h"
#include "bosses/LV12_W10_BOSS.h"
#include "bosses/LV4_W9_BOSSSHOOT.h"
#include "bosses/LV8_W10_BOSS.h"

using namespace platform;
using testing_support::BossFixture;

namespace {

Vector2 Velocity(const GameObject& bullet) { return bullet.GetComponent<Rigidbody2D>()->velocity(); }

// The angle of a flight, 0 straight down, positive towards the right.
float Heading(Vector2 v) { return std::atan2(v.x, -v.y) * 180.0f / 3.14159265f; }

}  // namespace

TEST(ScriptedBosses, TheAimAngleAimsAtAShipBelowAndMirrorsOneAbove) {
    struct Case {
        Vector3 to;
        float angle;
    };
    const Vector3 from(1.0f, 2.0f, 0.0f);
    for (const Case& k : {Case{{1.0f, -3.0f, 0.0f}, 0.0f}, Case{{2.0f, 1.0f, 0.0f}, 45.0f},
                          Case{{0.0f, 1.0f, 0.0f}, -45.0f}, Case{{1.0f, 5.0f, 0.0f}, 0.0f},
                          Case{{2.0f, 3.0f, 0.0f}, -45.0f}, Case{{3.0f, 2.0f, 0.0f}, -90.0f},
                          Case{{-1.0f, 2.0f, 0.0f}, 90.0f}, Case{{1.0f, 2.0f, 0.0f}, 0.0f}}) {
        const float a = BossShot::AimAngle(from, k.to);
        EXPECT_FALSE(std::isnan(a));
        EXPECT_NEAR(a, k.angle, 1e-4f) << k.to.x << "," << k.to.y;
    }
    // Angle 0 flies down, 90 right, -90 left, 180 up, for an unturned boss.
    const Vector3 r(1.0f, 0.0f, 0.0f), u(0.0f, 1.0f, 0.0f);
    for (auto [angle, x, y] : {std::tuple{0.0f, 0.0f, -2.0f}, {90.0f, 2.0f, 0.0f}, {-90.0f, -2.0f, 0.0f}, {180.0f, 0.0f, 2.0f}}) {
        const Vector3 v = BossShot::Velocity(angle, 2.0f, r, u);
        EXPECT_NEAR(v.x, x, 1e-4f) << angle;
        EXPECT_NEAR(v.y, y, 1e-4f) << angle;
    }
}

TEST(ScriptedBosses, TheLevel8BossFansFromItsMuzzleAndAimsFromItsOwnPlace) {
    BossFixture f;
    auto& boss = f.MakeBoss<LV8_W10_BOSS>({BossFixture::Row(1000.0f, 0.2f, 0.5f)});
    boss.vitriban = Vector3(0.5f, -1.0f, 0.0f);
    // The ship straight below the boss, but not below the muzzle.
    f.Ship(Vector3(0.0f, -3.0f, 0.0f));
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(2.1);
    EXPECT_EQ(f.Fired(), 0) << "nothing before the hand-off";
    f.w.StepSeconds(0.55);  // the first wait of 0.5 s
    ASSERT_EQ(f.Fired(), 9) << f.w.LogText();
    const Vector3 muzzle = boss.transform().position() + boss.vitriban;
    for (int i = 0; i < 9; ++i) {
        GameObject& b = *boss.dandich[static_cast<size_t>(i)];
        EXPECT_EQ(b.transform().parent(), f.c->ParentOfBuletEnemy.get());
        EXPECT_NEAR(Heading(Velocity(b)), 40.0f - 10.0f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(Velocity(b).magnitude(), 3.0f, 1e-4f);
    }
    // The middle bullet falls straight down from the muzzle.
    EXPECT_NEAR(boss.dandich[4]->transform().position().x, muzzle.x, 1e-3f);
    EXPECT_LT(boss.dandich[4]->transform().position().y, muzzle.y);
    EXPECT_GT(boss.dandich[4]->transform().position().y, muzzle.y - 0.5f);
    // The singles: aimed from the boss's place, so straight down though the muzzle is off-centre.
    f.w.StepSeconds(0.5);
    const float single = boss.a3.eulerAngles().z;
    EXPECT_NEAR(std::remainder(single, 360.0f), 0.0f, 1e-3f);
}

TEST(ScriptedBosses, APauseDuringTheBurstStopsItAndTheCycleStartsOver) {
    BossFixture f;
    auto& boss = f.MakeBoss<LV8_W10_BOSS>({BossFixture::Row(1000.0f, 0.1f, 0.4f)});
    BossFixture::Spawn(boss, 0);
    // The intro, the first wait, the fans and singles, then into the burst (8 shots 0.1 s apart).
    f.w.StepSeconds(2.0 + 0.4 + 0.4 + 0.4 + 0.25);
    const int during = f.Fired();
    ASSERT_GT(during, 27 + 8) << "the burst has begun";
    BossFixture::Health(boss).PauseFireShoot();
    f.w.StepSeconds(5.0);
    EXPECT_EQ(f.Fired(), during) << "a pause stops every attack";
    f.w.StepSeconds(0.1);
    const int resumed = f.Fired();
    EXPECT_EQ(resumed, during);
    // The cycle starts over with its first wait: the fan comes 0.4 s after the pause lifts.
    f.w.StepSeconds(0.25);
    EXPECT_EQ(f.Fired(), resumed);
    f.w.StepSeconds(0.12);
    EXPECT_EQ(f.Fired(), resumed + 9);
}

TEST(ScriptedBosses, TheLevel12StreamsFireTogetherAndTheTriplesConverge) {
    BossFixture f;
    auto& boss = f.MakeBoss<LV12_W10_BOSS>({BossFixture::Row(1000.0f, 0.2f, 0.5f)});
    f.Ship(Vector3(0.0f, -3.0f, 0.0f));
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(2.1 + 0.5);
    EXPECT_EQ(f.Fired(), 24) << "three rings of eight";
    f.w.StepSeconds(0.5);
    EXPECT_EQ(f.Fired(), 24 + 5) << "the five streams' first bullets at once";
    for (int n = 1; n < 3; ++n) {
        f.w.StepSeconds(0.1);
        const int before = f.Fired();
        f.w.StepSeconds(0.1);
        EXPECT_EQ(f.Fired(), before + 5) << "the streams' bullet " << n << " in one frame";
    }
    // The triples, aimed once from each muzzle at where the ship was.
    f.w.StepSeconds(0.15);
    f.Ship(Vector3(3.0f, -3.0f, 0.0f));
    const Vector3 ship(0.0f, -3.0f, 0.0f);
    int checked = 0;
    for (GameObject* b : f.Bullets()) {
        if (std::abs(b->transform().localScale().y - 1.5f) > 1e-3f) continue;
        const Vector2 v = Velocity(*b);
        const Vector3 p = b->transform().position();
        // Each flies along its line to the ship's first place.
        const Vector3 to = ship - p;
        EXPECT_NEAR(v.x * to.y - v.y * to.x, 0.0f, 0.05f);
        EXPECT_LT(v.y, 0.0f);
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

// A ship above the muzzles gets mirrored, downward shots.
TEST(ScriptedBosses, TheLevel12TriplesFlyDownAwayFromAShipAbove) {
    BossFixture g;
    auto& high = g.MakeBoss<LV12_W10_BOSS>({BossFixture::Row(1000.0f, 0.2f, 0.2f)}, Vector3(0.0f, 0.0f, 0.0f));
    g.Ship(Vector3(2.0f, 3.0f, 0.0f));
    BossFixture::Spawn(high, 0);
    g.w.StepSeconds(2.1 + 0.2 + 0.2 + 0.25);
    int triples = 0;
    for (GameObject* b : g.Bullets()) {
        if (std::abs(b->transform().localScale().y - 1.5f) > 1e-3f) continue;
        EXPECT_LT(Velocity(*b).y, 0.0f);
        EXPECT_LT(Velocity(*b).x, 0.0f) << "mirrored away from the ship";
        ++triples;
    }
    EXPECT_EQ(triples, 3);
}

TEST(ScriptedBosses, TheLevel4BossSweepsAndItsBurstNeedsAShip) {
    BossFixture f;
    ThongtinBoss row = BossFixture::Row(1000.0f, 0.02f, 0.5f);
    row.FireRate1 = 0.3f;
    row.delaymin1 = row.delaymax1 = 1.0f;
    auto& boss = f.MakeBoss<LV4_W9_BOSSSHOOT>({row});
    boss.vitriban = Vector3(0.0f, -1.0f, 0.0f);
    BossFixture::Spawn(boss, 0);
    f.w.StepSeconds(2.1 + 1.0);
    ASSERT_EQ(f.Fired(), 7);
    EXPECT_NEAR(Heading(Velocity(*boss.dandich[0])), 21.0f, 1e-3f);
    EXPECT_NEAR(Heading(Velocity(*boss.dandich[6])), -21.0f, 1e-3f);
    EXPECT_NEAR(boss.dandich[3]->transform().position().x, 0.0f, 1e-3f);
    EXPECT_LT(boss.dandich[3]->transform().position().y, 2.0f);
    // No ship when the burst starts: it fires nothing; the sweep goes on.
    f.w->Destroy(*f.c->player);
    f.w.StepSeconds(1.5);
    EXPECT_EQ(f.Fired(), 21 + 25) << "three fans and the sweep, no burst";
    EXPECT_NEAR(std::remainder(boss.c.eulerAngles().z, 360.0f), -160.0f, 1e-2f) << "the last sweep bullet at 200";
}
