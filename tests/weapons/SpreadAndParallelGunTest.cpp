/*
 * Checks the volleys of the spread gun and the parallel gun: bullet count, angles, positions,
 * timing, sounds and muzzle flash. Some tests call the gun's firing method directly and read the
 * shots before they move; others set a level through congdan and step the world until the gun
 * fires by itself. Both ways first recycle the gun's earlier shots, because a volley is read as
 * whatever is currently out of the pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GunProbe.h"
#include "platform/audio/AudioSource.h"
#include "weapons/Shoot_Player2.h"
#include "weapons/Shoot_Player3.h"

using namespace platform;
using namespace testing_support;

namespace {

Shoot_Player2& Spread(ShotFixture& f) { return *f.c->game2; }
Shoot_Player3& Parallel(ShotFixture& f) { return *f.c->game3; }

// Fires one volley of the spread gun at `level` and collects it before it moves.
std::vector<FiredShot> SpreadVolley(ShotFixture& f, int level) {
    // Sets the level field directly and fires at once, bypassing congdan and the gun's own timing.
    // Without the recycle, bullets of the previous volley would be counted again.
    Shoot_Player2& gun = Spread(f);
    ObjectPool::RecycleAll(gun.dan.get());
    gun.sodan = level;
    gun.Fire();
    return Fired(*gun.dan);
}

// Steps until the gun fires (at most a second) and returns that volley.
template <class Gun>
std::vector<FiredShot> NextVolley(ShotFixture& f, Gun& gun) {
    // An empty result means that 60 steps went by without a shot, which is how the tests below
    // recognise a silent gun.
    ObjectPool::RecycleAll(gun.dan.get());
    for (int i = 0; i < 60 && f.Out(*gun.dan) == 0; ++i) f.w.Step();
    return Fired(*gun.dan);
}

}  // namespace

TEST(SpreadGun, FansItsLevelsBulletsTwoDegreesApart) {
    ShotFixture f;
    const Vector3 muzzle = Spread(f).transform().position() + Spread(f).Position;
    struct Case {
        int level;
        std::vector<float> angles;
    };
    // Bullet i of n stands at 2i - (n - 1) degrees: for n = 4 that gives -3, -1, 1, 3. Level 0
    // must fire nothing.
    const std::vector<Case> cases = {
        {1, {0}},
        {2, {-1, 1}},
        {3, {-2, 0, 2}},
        {4, {-3, -1, 1, 3}},
        {0, {}},
    };
    for (const Case& k : cases) {
        const std::vector<FiredShot> shots = SpreadVolley(f, k.level);
        ASSERT_EQ(shots.size(), k.angles.size()) << "level " << k.level;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].spriteAngle, k.angles[i], 1e-3f) << "level " << k.level;
            // The flight angle has the opposite sign to the sprite's rotation, so a sprite at -3
            // flies with goc 3.
            EXPECT_NEAR(shots[i].goc, -k.angles[i], 1e-3f) << "flies along its sprite";
            EXPECT_NEAR((shots[i].at - muzzle).magnitude(), 0.0f, 1e-4f);
        }
    }
    const std::vector<FiredShot> power = SpreadVolley(f, Shoot_Player2::kPowerLevel);
    // The power level follows the same fan with 14 bullets, so its ends lie at 13 degrees either
    // side.
    ASSERT_EQ(power.size(), 14u);
    EXPECT_NEAR(power.front().spriteAngle, -13.0f, 1e-3f);
    EXPECT_NEAR(power.back().spriteAngle, 13.0f, 1e-3f);
}

// The scratch tables hold a volley of 20: a cap above it fires the 20-bullet fan, said once.
TEST(SpreadGun, ALevelAboveTwentyFiresTheTwentyBulletFanAndSaysSoOnce) {
    ShotFixture f;
    // Messages from building the scene are dropped, so the count at the end covers these three
    // volleys only.
    f.w.ClearLog();
    for (int i = 0; i < 3; ++i) {
        const std::vector<FiredShot> shots = SpreadVolley(f, 25);
        ASSERT_EQ(shots.size(), 20u);
        // Twenty bullets put the ends at 19 degrees; a real fan of 25 would reach 24.
        EXPECT_NEAR(shots.front().spriteAngle, -19.0f, 1e-3f);
        EXPECT_NEAR(shots.back().spriteAngle, 19.0f, 1e-3f);
    }
    EXPECT_EQ(f.w.LogCount("Shoot_Player2: level 25"), 1) << f.w.LogText();
}

TEST(SpreadGun, ALevelChangeDropsAPendingFlashHideAndZeroSilencesIt) {
    ShotFixture f;
    Shoot_Player2& gun = Spread(f);
    gun.congdan(1);
    NextVolley(f, gun);
    ASSERT_TRUE(gun.loesang->activeSelf());
    // Small steps of chosen length, so that the level changes while the flash is still waiting to
    // be hidden.
    f.w->Step(0.02);
    gun.congdan(5);
    f.w->Step(0.03);
    f.w->Step(0.03);
    // Another 0.06 s has passed since the change, as long as the hide needs further down, so a
    // hide that was still pending would have run by now.
    EXPECT_TRUE(gun.loesang->activeSelf()) << "the hide was cancelled with the gun's calls";
    EXPECT_EQ(NextVolley(f, gun).size(), 5u);
    f.w->Step(0.03);
    f.w->Step(0.03);
    EXPECT_FALSE(gun.loesang->activeSelf()) << "the next volley hides it again";

    // Level 0 stops the firing but leaves sodan at 5; the next non-zero level starts the gun
    // again.
    gun.congdan(0);
    EXPECT_TRUE(NextVolley(f, gun).empty());
    EXPECT_EQ(gun.sodan, 5) << "level 0 keeps the level";
    gun.congdan(2);
    const std::vector<FiredShot> two = NextVolley(f, gun);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0].spriteAngle, -1.0f, 1e-3f);
    EXPECT_NEAR(two[1].spriteAngle, 1.0f, 1e-3f);

    // pow() arms the 14-bullet fan without a call to congdan, and TurnOffFire() silences even
    // that.
    gun.pow();
    EXPECT_EQ(NextVolley(f, gun).size(), 14u);
    gun.TurnOffFire();
    EXPECT_TRUE(NextVolley(f, gun).empty());
}

TEST(ParallelGun, EachLevelFiresItsPatternStraightUp) {
    ShotFixture f;
    Shoot_Player3& gun = Parallel(f);
    const Vector3 base = gun.transform().position() + Vector3(0.0f, 1.0f, 0.0f);
    // Neighbours are 1/7 apart and each place away from the middle sits 0.125 lower.
    const std::vector<Vector2> arrow = {{2 / 7.f, -0.25f}, {1 / 7.f, -0.125f}, {0, 0}, {-1 / 7.f, -0.125f}, {-2 / 7.f, -0.25f}};
    struct Case {
        int level;
        std::vector<Vector2> offsets;  // right to left
    };
    // Levels 4 and 5 share one slope, a drop of 0.875 times the sideways distance: 3/14 gives
    // 0.1875 and 1/7 gives 0.125. Levels 1 to 3 have heights of their own, and from 5 up the
    // tested levels keep the five-bullet arrow.
    const std::vector<Case> cases = {
        {1, {{0, -0.6f}}},
        {2, {{1 / 14.f, 0.3f}, {-1 / 14.f, 0.3f}}},
        {3, {{1 / 7.f, -0.075f}, {0, 0}, {-1 / 7.f, -0.075f}}},
        {4, {{3 / 14.f, -0.1875f}, {1 / 14.f, -0.0625f}, {-1 / 14.f, -0.0625f}, {-3 / 14.f, -0.1875f}}},
        {5, arrow},
        {9, arrow},
        {14, arrow},
        {15, arrow},
    };
    for (const Case& k : cases) {
        ObjectPool::RecycleAll(gun.dan.get());
        gun.FireAll(k.level);
        std::vector<FiredShot> shots = Fired(*gun.dan);
        // Sorted right to left to match the tables, so the order in which the pool lists the shots
        // doesn't matter.
        std::sort(shots.begin(), shots.end(), [](const FiredShot& a, const FiredShot& b) { return a.at.x > b.at.x; });
        ASSERT_EQ(shots.size(), k.offsets.size()) << "level " << k.level;
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_NEAR(shots[i].at.x - base.x, k.offsets[i].x, 1e-4f) << "level " << k.level << " bullet " << i;
            EXPECT_NEAR(shots[i].at.y - base.y, k.offsets[i].y, 1e-4f) << "level " << k.level << " bullet " << i;
            EXPECT_EQ(shots[i].goc, 0.0f);
            EXPECT_NEAR(shots[i].spriteAngle, 0.0f, 1e-4f);
        }
    }
}

TEST(ParallelGun, ItsPeriodShortensFromLevelSixToFourteen) {
    struct Case {
        int level;
        float factor;
    };
    // The factors fit 1 - 0.07 x (level - 5): level 7 gives 0.86 and level 14 gives 0.37, or 0.111
    // s from a rate of 0.3. Level 15 is back at the full period.
    for (const Case& k : {Case{5, 1.0f}, Case{7, 0.86f}, Case{10, 0.65f}, Case{14, 0.37f}, Case{15, 1.0f}}) {
        ShotFixture f;
        Shoot_Player3& gun = Parallel(f);
        gun.fireRate = 0.3f;
        gun.speed = 1.0f;  // the shots outlive the run
        gun.congdan(k.level);
        constexpr double dt = 0.007;
        // Even at the full 0.3 s, 1.5 s holds enough volleys for the two gaps required. Shots are
        // only seen at step ends, so the expected gap is the period as seen at this step, within
        // half a step.
        const std::vector<double> gaps = Gaps(FireTimes(f, *gun.dan, dt, 1.5));
        ASSERT_GE(gaps.size(), 2u) << "level " << k.level;
        for (double gap : gaps) EXPECT_NEAR(gap, SeenPeriod(0.3 * k.factor, dt), dt / 2) << "level " << k.level;
    }
}

TEST(ParallelGun, AlternatesItsTwoSoundsAcrossDeactivation) {
    ShotFixture f;
    Shoot_Player3& gun = Parallel(f);
    auto fireAndHear = [&] {
        // Both sounds are stopped first, so what plays afterwards was started by this volley.
        gun.sound->Stop();
        gun.sound2->Stop();
        gun.FireAll(1);
        return std::pair{gun.sound->isPlaying(), gun.sound2->isPlaying()};
    };
    EXPECT_EQ(fireAndHear(), (std::pair{false, true})) << "the first volley plays sound2";
    EXPECT_EQ(fireAndHear(), (std::pair{true, false}));
    EXPECT_EQ(fireAndHear(), (std::pair{false, true}));
    // Switching the gun off and on resets its level but not its turn: the third volley used
    // sound2, so the fourth uses sound.
    gun.gameObject().SetActive(false);
    gun.gameObject().SetActive(true);
    EXPECT_EQ(gun.sodan, 0) << "silent until given a level";
    EXPECT_EQ(fireAndHear(), (std::pair{true, false})) << "the alternation goes on";

    gun.congdan(3);
    EXPECT_EQ(NextVolley(f, gun).size(), 3u);
    gun.congdan(0);
    // IsFire alone therefore doesn't tell whether the gun shoots; a level of 0 silences it with
    // the switch still on.
    EXPECT_TRUE(gun.IsFire) << "level 0 leaves the switch as it was";
    EXPECT_TRUE(NextVolley(f, gun).empty()) << "but the gun is silent";
}
